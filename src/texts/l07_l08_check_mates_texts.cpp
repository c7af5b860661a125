// Texts of lessons 7 and 8: check to the king, defence from check, checkmates.
#include "texts/texts.h"

// ---- Lesson 7: titles, prompts and the demonstration ----
const LangText kLesson7Label{"LEZIONE 7", "LESSON 7", "LECON 7", "LEKTION 7", "LECCION 7"};
// First of two titles for the same lesson. It goes with the part about giving check, while
// kLesson7TitleDefenseFromCheck goes with the part about getting out of it; both parts share the
// one label.
const LangText kLesson7Title{"SCACCO AL RE", "CHECK TO THE KING", "ECHEC AU ROI", "SCHACH DEM KOENIG", "JAQUE AL REY"};
const LangText kLesson7TitleDefenseFromCheck{"DIFESA DALLO SCACCO", "DEFENSE FROM CHECK", "DEFENSE CONTRE L'ECHEC",
                                             "ABWEHR EINES SCHACHS", "DEFENSA DEL JAQUE"};
// Sets two conditions: the move must give check, and it must not cost a piece. A check from a
// square where the checking piece can simply be taken meets the first and fails the second.
const LangText kLesson7CheckTheKing{
    "Da' scacco al Re. Attento a non perdere pezzi",
    "Check the King. Be careful not to lose pieces",
    "Mets le Roi en echec. Fais attention a ne pas perdre de pieces",
    "Biete dem Koenig Schach. Pass auf, dass du keine Figur verlierst",
    "Da jaque al Rey. Ten cuidado de no perder piezas",
};
// Lists the three answers to a check in the order of blocking, capturing and moving the King. The
// demonstration texts take them in another order: escape, block, then capture. As before, an
// answer that loses a piece doesn't count.
const LangText kLesson7GetOutOfCheck{
    "Gioca per uscire dallo scacco, interponi, cattura o muovi il Re. Non perdere pezzi",
    "Play to get out of check. Interfere, capture or move. Don't lose any pieces",
    "Joue pour sortir de l'echec, interpose, prends ou deplace le Roi. Ne perds aucune piece",
    "Ziehe aus dem Schach, stelle dazwischen, schlage oder weiche aus. Verliere keine Figur",
    "Juega para salir del jaque, interpon, captura o mueve el Rey. No pierdas ninguna pieza",
};
// Opens the demonstration. From here to kLesson7KingCannotTakeAProtectedRook the texts build on
// one another, so they make sense in sequence and not singly.
const LangText kLesson7LookAtACheck{
    "Vediamo uno scacco al Re.",
    "Let's look at a check to the King.",
    "Regardons un echec au Roi.",
    "Sehen wir uns ein Schach gegen den Koenig an.",
    "Veamos un jaque al Rey.",
};
// The number 2 is written out in every language and counts the two texts that follow, escaping and
// interposing. Capturing is introduced later as a further possibility, so it is not part of this
// count.
const LangText kLesson7BlackHasTwoPossibilities{
    "Ora il Nero ha 2 possibilita'.",
    "Black now has 2 possibilities.",
    "Les Noirs ont maintenant 2 possibilites.",
    "Schwarz hat jetzt 2 Moeglichkeiten.",
    "Ahora las negras tienen 2 posibilidades.",
};
// First of the two possibilities, and the start of a sentence that kLesson7OrInterfere completes.
// For that reason it has a capital letter and no full stop.
const LangText kLesson7Escape{"Fuggire", "Escape", "Fuir", "Ausweichen", "Huir"};
// Begins with "or" and a small letter because it carries on from the escape. Shown by itself it
// would look like a broken sentence, and in another order the alternatives would no longer
// connect.
const LangText kLesson7OrInterfere{
    "oppure interporre un pezzo e togliere il Re dallo scacco.",
    "or interfere and get the King out of check.",
    "ou interposer une piece et sortir le Roi de l'echec.",
    "oder eine Figur dazwischenstellen und den Koenig aus dem Schach holen.",
    "o interponer una pieza y sacar al Rey del jaque.",
};
// Explains why one of the answers drops out against this piece. A Knight on F6 checks a King on
// G8, and nothing placed on F7, G7 or any other square stands in its way, since the Knight doesn't
// move along a line.
const LangText kLesson7NoInterferingWithAKnight{
    "Non si puo' interporre un pezzo allo scacco del Cavallo, perche' il Cavallo salta.",
    "It is not possible to interfere with a Knight's check because the Knight can jump.",
    "On ne peut rien interposer contre l'echec d'un Cavalier, car le Cavalier saute.",
    "Gegen das Schach eines Springers kann man nichts dazwischenstellen, denn der Springer springt.",
    "No se puede tapar el jaque de un Caballo, porque el Caballo salta.",
};
// Adds the third answer, which works against a Knight as well as against a piece that checks along
// a line. It has no full stop because kLesson7TheKingTakesTheRook continues it with the actual
// capture.
const LangText kLesson7CaptureTheCheckingPiece{
    "C'e' un'altra possibilita', catturare il pezzo che da' scacco al Re",
    "There's another chance, to capture the piece holding the King in check",
    "Il y a une autre possibilite, prendre la piece qui met le Roi en echec",
    "Es gibt noch eine Moeglichkeit, die Figur zu schlagen, die dem Koenig Schach bietet",
    "Hay otra posibilidad, capturar la pieza que da jaque al Rey",
};
// Describes a capture by the King himself, which is allowed only when no other piece covers the
// Rook. The next text states that limit.
const LangText kLesson7TheKingTakesTheRook{
    "il Re cattura la Torre.",
    "the King takes the Rook.",
    "le Roi prend la Tour.",
    "der Koenig schlaegt den Turm.",
    "el Rey captura la Torre.",
};
// What lies behind this is that the King may not step onto an attacked square, and taking a
// covered piece would put him on one. kLesson7KingCannotTakeAProtectedRook then shows the case
// with a Rook and a Queen.
const LangText kLesson7NotAlwaysPossible{
    "Non sempre e' possibile, un pezzo difeso da un altro non si puo' catturare.",
    "This isn't always possible. When a piece is defended by another one, it cannot be taken.",
    "Ce n'est pas toujours possible, une piece defendue par une autre ne peut pas etre prise.",
    "Das geht nicht immer, eine Figur, die von einer anderen gedeckt wird, kann man nicht schlagen.",
    "No siempre es posible, una pieza defendida por otra no se puede capturar.",
};
// Short caption for the second example, naming only the side that gives check. The reason why the
// Rook is out of reach is left to the text after it.
const LangText kLesson7WhiteChecks{"Il Bianco da' scacco", "White checks", "Les Blancs font echec",
                                   "Weiss bietet Schach", "Las blancas dan jaque"};
// Here the Queen covers the Rook's square, so a King who took it would stand in check from her.
// Escaping is what is left in this position.
const LangText kLesson7KingCannotTakeAProtectedRook{
    "Il Re non puo' catturare la Torre perche' e' protetta dalla Donna, puo' solo spostarsi",
    "The King cannot take the Rook because the Queen's protecting it, he it can only move",
    "Le Roi ne peut pas prendre la Tour, car la Dame la protege, il peut seulement se deplacer",
    "Der Koenig kann den Turm nicht schlagen, weil die Dame ihn deckt, er kann nur ausweichen",
    "El Rey no puede capturar la Torre porque la Dama la protege, solo puede moverse",
};

// ---- Lesson 7: help texts of the first half ----
const LangText kLesson7HelpCheckDiagonally{
    "Puoi dare scacco al Re solo in diagonale",
    "Can only check the King in a diagonal direction",
    "Tu ne peux mettre le Roi en echec qu'en diagonale",
    "Du kannst dem Koenig nur diagonal Schach bieten",
    "Solo puedes dar jaque al Rey en diagonal",
};
// Vertical means along the King's own file, which the French says outright with "colonne". A
// position that also allows a check along a rank or a diagonal would make "only" untrue.
const LangText kLesson7HelpCheckVertically{
    "Puoi dare scacco al Re solo in verticale",
    "The King can only be checked in a vertical direction",
    "Tu ne peux mettre le Roi en echec que sur sa colonne",
    "Du kannst dem Koenig nur senkrecht Schach bieten",
    "Solo puedes dar jaque al Rey en vertical",
};
// Points to the Knight without naming it, as it is the piece that jumps. The learner has to work
// out both the piece and the square.
const LangText kLesson7HelpCheckWithAJump{
    "Puoi dare scacco al Re solo con un salto",
    "You can check the King only with a jump",
    "Tu ne peux mettre le Roi en echec qu'avec un saut",
    "Du kannst dem Koenig nur mit einem Sprung Schach bieten",
    "Solo puedes dar jaque al Rey con un salto",
};
// Unlike the three helps before it, this one gives neither a direction nor a kind of move. It asks
// the learner to look beyond the big pieces, so it suits a position where a small one gives the
// check.
const LangText kLesson7HelpAllPiecesCanCheck{
    "Tutti i pezzi possono dare scacco al Re, anche i piu' piccoli",
    "All the pieces can check the King, even the minor ones",
    "Toutes les pieces peuvent mettre le Roi en echec, meme les plus petites",
    "Alle Figuren koennen dem Koenig Schach bieten, auch die kleinsten",
    "Todas las piezas pueden dar jaque al Rey, incluso las mas pequenas",
};

// ---- Lesson 7: help texts of the second half ----
const LangText kLesson7HelpKnightWouldBeLost{
    "Non puoi interporre il Cavallo perche' lo perderesti alla mossa seguente",
    "You cannot interfere with the Knight because you'll lose it next move",
    "Tu ne peux pas interposer le Cavalier, tu le perdrais au coup suivant",
    "Du kannst den Springer nicht dazwischenstellen, du wuerdest ihn im naechsten Zug verlieren",
    "No puedes interponer el Caballo porque lo perderias en la jugada siguiente",
};
// With the King unable to move, the choice is between blocking and capturing, and the text points
// to blocking. It goes with a check along a line, as there is no square to fill between a Knight
// and the King.
const LangText kLesson7HelpBringInAPiece{
    "Il Re non puo' muoversi, porta un pezzo a interporsi allo scacco",
    "The King cannot move, bring in a piece to interfere the check",
    "Le Roi ne peut pas bouger, amene une piece pour parer l'echec",
    "Der Koenig kann nicht ziehen, stelle eine Figur dazwischen",
    "El Rey no puede moverse, trae una pieza para tapar el jaque",
};
// Builds on the demonstration text about the Knight's jump, which has already ruled out
// interposing. It belongs to a position where the checking Knight cannot be taken either, leaving
// the King's move.
const LangText kLesson7HelpAgainstAKnightMoveTheKing{
    "Quando il Cavallo da' scacco puoi solo muovere il Re",
    "When the Knight checks, you can only move the King",
    "Quand le Cavalier fait echec, tu peux seulement deplacer le Roi",
    "Wenn der Springer Schach bietet, kannst du nur den Koenig ziehen",
    "Cuando el Caballo da jaque, solo puedes mover el Rey",
};
// Strikes out the capture, for the King because he would step into the Queen's attack, and for
// another piece because she would take back. The learner is left with moving away or blocking.
const LangText kLesson7HelpBishopProtectedByTheQueen{
    "L'Alfiere non si puo' prendere, e' protetto dalla Donna",
    "The Bishop can't be taken, it's protected by the Queen",
    "Le Fou ne peut pas etre pris, il est protege par la Dame",
    "Der Laeufer kann nicht geschlagen werden, die Dame deckt ihn",
    "El Alfil no se puede capturar, esta protegido por la Dama",
};
// Hints at capturing without saying so. The learner has to see that one of his own pieces already
// attacks the Bishop, and that taking it removes the check.
const LangText kLesson7HelpCheckingBishopUnderAttack{
    "L'Alfiere che da' scacco e' attaccato",
    "The checking Bishop is under attack",
    "Le Fou qui fait echec est attaque",
    "Der Laeufer, der Schach bietet, ist angegriffen",
    "El Alfil que da jaque esta atacado",
};
// Excludes two tempting moves because each costs the Knight. The check still has to be answered,
// so the solution must come from a piece other than the King and the Queen.
const LangText kLesson7HelpKnightWillBeTaken{
    "Se muovi il Re o la Donna, il Cavallo verra' catturato",
    "If you move the King or Queen, the Knight will be taken",
    "Si tu deplaces le Roi ou la Dame, le Cavalier sera pris",
    "Wenn du den Koenig oder die Dame ziehst, wird der Springer geschlagen",
    "Si mueves el Rey o la Dama, te capturaran el Caballo",
};
// Leads to the capture by closing the other way out: the last square the King might use, H7, is
// covered by the Bishop. Taking the Rook ends the check without needing that square. H7 appears in
// every language and has to match the position.
const LangText kLesson7HelpKingHeldCaptive{
    "Il Re e' prigioniero. La casa H7 e' controllata dall'Alfiere, elimina la Torre",
    "The King is held captive. The H7 square is controlled by the Bishop, get rid of the Rook",
    "Le Roi est prisonnier. La case H7 est controlee par le Fou, elimine la Tour",
    "Der Koenig ist gefangen. Das Feld H7 beherrscht der Laeufer, schalte den Turm aus",
    "El Rey esta atrapado. La casilla H7 esta controlada por el Alfil, elimina la Torre",
};
// Says which kind of answer is wanted but not which piece to use. A block can be legal and still
// wrong here, when the piece put in between is simply taken on the next move.
const LangText kLesson7HelpInterfereWithoutLosingPieces{
    "Interponi un pezzo senza perderne",
    "Interfere without losing pieces",
    "Pare l'echec sans perdre de piece",
    "Stelle dazwischen, ohne eine Figur zu verlieren",
    "Tapa el jaque sin perder piezas",
};
// Two threats at once, and a single move has to meet both. Moving the Rook alone would leave the
// King in check, so the move must answer the check and also keep the D3 Rook from being lost.
const LangText kLesson7HelpRookD3UnderAttack{
    "Oltre allo scacco, la Torre in D3 e' attaccata",
    "Besides the check D3 Rook is under attack",
    "En plus de l'echec, la Tour en D3 est attaquee",
    "Ausser dem Schach ist auch der Turm auf D3 angegriffen",
    "Ademas del jaque, la Torre de D3 esta atacada",
};
// Another case of a covered piece that the King may not take: the Bishop attacks the Queen's
// square, so he would step into check. If the Bishop is removed or its line is closed, the capture
// becomes possible.
const LangText kLesson7HelpBishopKeepsKingFromQueen{
    "L'Alfiere impedisce al Re di prendere la Donna",
    "The Bishop is preventing blocking the King from taking the Queen",
    "Le Fou empeche le Roi de prendre la Dame",
    "Der Laeufer hindert den Koenig daran, die Dame zu schlagen",
    "El Alfil impide que el Rey capture la Dama",
};

// ---- Lesson 8: titles and prompts ----
const LangText kLesson8Label{"LEZIONE 8", "LESSON 8", "LECON 8", "LEKTION 8", "LECCION 8"};
// Italian and English have the plural, while French, German and Spanish use the form for a single
// mate. The entries are titles and not word for word translations, so they needn't be made to
// match.
const LangText kLesson8Title{"SCACCHI MATTI", "CHECKMATES", "ECHEC ET MAT", "SCHACHMATT", "JAQUE MATE"};
// Asks for a placement and not for a move: the Queen is put on the board on the right square,
// wherever she could come from. The texts with QueenHelp in their names go with this prompt.
const LangText kLesson8WhereToPutTheQueen{
    "Indica dove mettere la Donna bianca per dare scacco matto al Re nero",
    "Show where to put the white Queen in order to checkmate the black King",
    "Indique ou placer la Dame blanche pour mettre le Roi noir echec et mat",
    "Zeige, wohin die weisse Dame muss, um den schwarzen Koenig matt zu setzen",
    "Indica donde poner la Dama blanca para dar jaque mate al Rey negro",
};

// ---- Lesson 8: help texts of the first series ----
const LangText kLesson8HelpKingOnlyToF8AndH8{
    "Il Re nero puo' andare solo in F8 e H8",
    "The black King may move only to F8 and H8",
    "Le Roi noir peut aller seulement en F8 et H8",
    "Der schwarze Koenig kann nur nach F8 und H8 ziehen",
    "El Rey negro solo puede ir a F8 y H8",
};
// A Queen giving mate right next to the King must be covered, otherwise he takes her and the mate
// is gone. The help names the piece that covers her, and the dots leave the square open.
const LangText kLesson8HelpQueenProtectedByTheRook{"Donna protetta dalla Torre....", "Queen protected by the Rook....",
                     "Dame protegee par la Tour....", "Dame gedeckt vom Turm....", "Dama protegida por la Torre...."};
// With a single flight square the task becomes concrete: the mating move must attack the King and
// G8 together. Attacking just the King lets him slip to G8, and attacking just G8 gives no check.
const LangText kLesson8HelpKingOnlyToG8{
    "Il Re nero puo' andare solo in G8",
    "The black King can only move to G8",
    "Le Roi noir peut aller seulement en G8",
    "Der schwarze Koenig kann nur nach G8 ziehen",
    "El Rey negro solo puede ir a G8",
};
// Because the Knight covers squares a jump away, pieces standing between it and the Queen don't
// break the protection. That sets this case apart from cover by a Rook or a Bishop.
const LangText kLesson8HelpQueenProtectedByTheKnight{
    "Donna protetta dal Cavallo....", "Queen protected by the Knight....", "Dame protegee par le Cavalier....",
    "Dame gedeckt vom Springer....", "Dama protegida por el Caballo...."};
// The direction is stated because the protection depends on an open line: any piece on the
// diagonal between the Bishop and the Queen would cut it, and the King could then take her.
const LangText kLesson8HelpQueenProtectedByTheBishop{"Donna protetta dall'Alfiere in diagonale.....",
                     "Queen protected by the Bishop in a diag. dir.....",
                     "Dame protegee par le Fou en diagonale.....", "Dame diagonal gedeckt vom Laeufer.....",
                     "Dama protegida por el Alfil en diagonal....."};
// Here the Rook is the piece next to the King. It controls only its file and rank, so the diagonal
// squares around him must be taken away by the Knight, by other pieces, or by men of his own
// colour.
const LangText kLesson8HelpRookProtectedByTheKnight{
    "Torre protetta dal Cavallo....", "Rook protected by the Knight....", "Tour protegee par le Cavalier....",
    "Turm gedeckt vom Springer....", "Torre protegida por el Caballo...."};
// The King can act as the covering piece. With White's King on G6 and Queen on G7, a black King on
// G8 is mated: she attacks F7, F8, H7 and H8, and he can't take her because the two Kings may not
// stand side by side.
const LangText kLesson8HelpQueenProtectedByTheKing{"Donna protetta dal Re....", "Queen protected by the King....",
                                                   "Dame protegee par le Roi....", "Dame gedeckt vom Koenig....",
                                                   "Dama protegida por el Rey...."};
// The smallest pieces on both sides of the idea: one Pawn gives the mate and the other keeps it
// from being taken. The covering Pawn must stand diagonally behind the first, as Pawns take
// diagonally forward.
const LangText kLesson8HelpPawnProtectedByAPawn{
    "Pedone protetto da un altro Pedone....", "Pawn protected by another Pawn....",
    "Pion protege par un autre Pion....", "Bauer gedeckt von einem anderen Bauern....",
    "Peon protegido por otro Peon...."};
// Reminds the learner to check occupied squares too. A mate by capture can be overlooked when only
// empty squares are tried.
const LangText kLesson8HelpCheckmateWhileCapturing{
    "Puoi dare scacco matto anche catturando",
    "You can checkmate even while capturing",
    "Tu peux faire echec et mat meme en prenant",
    "Du kannst auch mit einem Schlagzug matt setzen",
    "Puedes dar jaque mate incluso capturando",
};

// ---- Lesson 8: help texts of the queen placements ----
// Each names every square the king could reach without the queen: on H4 it has G5 as well,
// on D8 E7 as well.
const LangText kLesson8QueenHelpKingOnlyToG5H3H5{
    "Il Re puo' andare solo in G5, H3 e H5", "King may move only to G5, H3 and H5",
    "Le Roi peut aller seulement en G5, H3 et H5", "Der Koenig kann nur nach G5, H3 und H5 ziehen",
    "El Rey solo puede ir a G5, H3 y H5"};
// For the King on D8 the bordering squares are C7, C8, D7, E7 and E8. The text lists three, which
// means C7 and D7 are closed before the Queen arrives. She has to cover C8, E7 and E8 and give
// check as well.
const LangText kLesson8QueenHelpKingOnlyToC8E7E8{
    "Il Re puo' andare solo in C8, E7 e E8", "King may move only to C8, E7 and E8",
    "Le Roi peut aller seulement en C8, E7 et E8", "Der Koenig kann nur nach C8, E7 und E8 ziehen",
    "El Rey solo puede ir a C8, E7 y E8"};
// Mentions the same square as kLesson8HelpKingOnlyToG8, but without the word "black" and for
// another exercise. The two are separate entries in the array, so changing one doesn't change the
// other.
const LangText kLesson8QueenHelpKingOnlyToG8{"Il Re puo' andare solo in G8", "King may move only to G8",
                                             "Le Roi peut aller seulement en G8", "Der Koenig kann nur nach G8 ziehen",
                                             "El Rey solo puede ir a G8"};
// A7 and C8 both border on just two squares, B7 and B8, so the King must stand on one of them for
// this to be true. Moving him elsewhere in the position means rewriting the squares in all five
// languages.
const LangText kLesson8QueenHelpKingOnlyToA7C8{"Il Re puo' andare solo in A7 e C8", "King may move only to A7 and C8",
                      "Le Roi peut aller seulement en A7 et C8", "Der Koenig kann nur nach A7 und C8 ziehen",
                      "El Rey solo puede ir a A7 y C8"};
// Easily mistaken for the previous text, as only the second square differs. A7 and B8 border
// together on A8 and B7, so the King belongs on one of those and not on B8, which is named here as
// a flight square.
const LangText kLesson8QueenHelpKingOnlyToA7B8{"Il Re puo' andare solo in A7 e B8", "King may move only to A7 and B8",
                      "Le Roi peut aller seulement en A7 et B8", "Der Koenig kann nur nach A7 und B8 ziehen",
                      "El Rey solo puede ir a A7 y B8"};
// The two squares touch at a corner, and C6 and D5 are the squares that border on both. A King
// there is away from the edge with eight squares around him, so six must already be closed for
// this text to hold.
const LangText kLesson8QueenHelpKingOnlyToC5D6{"Il Re puo' andare solo in C5 e D6", "King may move only to C5 and D6",
                      "Le Roi peut aller seulement en C5 et D6", "Der Koenig kann nur nach C5 und D6 ziehen",
                      "El Rey solo puede ir a C5 y D6"};

// ---- Lesson 8: help texts of the third series ----
const LangText kLesson8HelpQueenProtectedByThePawn{"Donna protetta dal Pedone....", "Queen protected by the Pawn....",
                       "Dame protegee par le Pion....", "Dame gedeckt vom Bauern....",
                       "Dama protegida por el Peon...."};
// Splits the mate between two pieces: the Bishop already takes away the flight squares and the
// Rook has to add the check. The single word with dots names the piece to use and nothing more.
const LangText kLesson8HelpBishopBlocksTheEscape{
    "L'Alfiere chiude la fuga al Re. Torre....",
    "Bishop blocking the King's escape. Rook....",
    "Le Fou bloque la fuite du Roi. Tour....",
    "Der Laeufer sperrt dem Koenig die Flucht. Turm....",
    "El Alfil cierra la huida del Rey. Torre....",
};
// Mate needs two things, an attack on the King and no way out. Here the second is already there,
// so any check that can't be answered finishes the game. Without a check it would be stalemate if
// his side had no legal move left.
const LangText kLesson8HelpKingTrappedNotChecked{
    "Il Re e' intrappolato, ma non e' sotto scacco",
    "King is trapped, but not checked",
    "Le Roi est pris au piege, mais pas en echec",
    "Der Koenig ist eingesperrt, steht aber nicht im Schach",
    "El Rey esta atrapado, pero no en jaque",
};
// Ends with a space and three dots, where the other protection helps have four or more dots and no
// space. A search for the common ending therefore misses this entry.
const LangText kLesson8HelpBishopProtectedByTheKnight{
    "Alfiere protetto dal Cavallo ...", "Bishop protected by the Knight ...", "Fou protege par le Cavalier ...",
    "Laeufer gedeckt vom Springer ...", "Alfil protegido por el Caballo ..."};
// Gives away the piece but not the square. The Pawn checks diagonally forward, so it has to arrive
// one rank in front of the King, seen from its own side, and on a neighbouring file.
const LangText kLesson8HelpEvenThePawnCanCheckmate{
    "Anche il Pedone puo' dare scacco matto al Re",
    "Even the Pawn can checkmate the King",
    "Meme le Pion peut mettre le Roi echec et mat",
    "Auch der Bauer kann den Koenig matt setzen",
    "Incluso el Peon puede dar jaque mate al Rey",
};

// Lesson 7 fills the first 29 places and lesson 8 the remaining 23, together 52. Within lesson 8
// the order is 3 titles and prompts, 9 helps of the first series, 6 for placing the Queen and 5 of
// the third series. Keeping this order in step with the definitions makes it easy to see whether a
// new text has been entered here.
const std::array<const LangText*, 52> kLessons7And8Texts{
    &kLesson7Label,
    &kLesson7Title,
    &kLesson7TitleDefenseFromCheck,
    &kLesson7CheckTheKing,
    &kLesson7GetOutOfCheck,
    &kLesson7LookAtACheck,
    &kLesson7BlackHasTwoPossibilities,
    &kLesson7Escape,
    &kLesson7OrInterfere,
    &kLesson7NoInterferingWithAKnight,
    &kLesson7CaptureTheCheckingPiece,
    &kLesson7TheKingTakesTheRook,
    &kLesson7NotAlwaysPossible,
    &kLesson7WhiteChecks,
    &kLesson7KingCannotTakeAProtectedRook,
    &kLesson7HelpCheckDiagonally,
    &kLesson7HelpCheckVertically,
    &kLesson7HelpCheckWithAJump,
    &kLesson7HelpAllPiecesCanCheck,
    &kLesson7HelpKnightWouldBeLost,
    &kLesson7HelpBringInAPiece,
    &kLesson7HelpAgainstAKnightMoveTheKing,
    &kLesson7HelpBishopProtectedByTheQueen,
    &kLesson7HelpCheckingBishopUnderAttack,
    &kLesson7HelpKnightWillBeTaken,
    &kLesson7HelpKingHeldCaptive,
    &kLesson7HelpInterfereWithoutLosingPieces,
    &kLesson7HelpRookD3UnderAttack,
    &kLesson7HelpBishopKeepsKingFromQueen,
    &kLesson8Label,
    &kLesson8Title,
    &kLesson8WhereToPutTheQueen,
    &kLesson8HelpKingOnlyToF8AndH8,
    &kLesson8HelpQueenProtectedByTheRook,
    &kLesson8HelpKingOnlyToG8,
    &kLesson8HelpQueenProtectedByTheKnight,
    &kLesson8HelpQueenProtectedByTheBishop,
    &kLesson8HelpRookProtectedByTheKnight,
    &kLesson8HelpQueenProtectedByTheKing,
    &kLesson8HelpPawnProtectedByAPawn,
    &kLesson8HelpCheckmateWhileCapturing,
    &kLesson8QueenHelpKingOnlyToG5H3H5,
    &kLesson8QueenHelpKingOnlyToC8E7E8,
    &kLesson8QueenHelpKingOnlyToG8,
    &kLesson8QueenHelpKingOnlyToA7C8,
    &kLesson8QueenHelpKingOnlyToA7B8,
    &kLesson8QueenHelpKingOnlyToC5D6,
    &kLesson8HelpQueenProtectedByThePawn,
    &kLesson8HelpBishopBlocksTheEscape,
    &kLesson8HelpKingTrappedNotChecked,
    &kLesson8HelpBishopProtectedByTheKnight,
    &kLesson8HelpEvenThePawnCanCheckmate,
};
