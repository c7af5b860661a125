// Texts of lessons 5 and 6: advantageous exchanges, attack and defence.
#include "texts/texts.h"

// ---- Lesson 5: the titles and the demonstration ----
const LangText kLesson5Label{"LEZIONE 5", "LESSON 5", "LECON 5", "LEKTION 5", "LECCION 5"};
// The title runs over two source lines, yet the comma after the French string keeps the German one
// separate. Without it the two would be joined into one text and Spanish would move into the
// German place.
const LangText kLesson5Title{"SCAMBI VANTAGGIOSI", "ADVANTAGEOUS EXCHANGES", "ECHANGES AVANTAGEUX",
                             "VORTEILHAFTER TAUSCH", "CAMBIOS VENTAJOSOS"};
const LangText kLesson5AdvantageousCaptureExample{
    "Esempio di presa vantaggiosa",
    "Example of an adv. capture",
    "Exemple de prise avantageuse",
    "Beispiel fuer vorteilhaftes Schlagen",
    "Ejemplo de captura ventajosa",
};
// Counterpart of kLesson5AdvantageousCaptureExample. It only announces the example; the reason why
// the capture is bad comes from kLesson5TheQueenGetsTaken.
const LangText kLesson5DisadvantageousCaptureExample{
    "Esempio di presa svantaggiosa",
    "Example of a disadvantageous capture",
    "Exemple de prise desavantageuse",
    "Beispiel fuer unvorteilhaftes Schlagen",
    "Ejemplo de captura desventajosa",
};
// Gives the result as a balance and not as a single capture: what the Queen takes is set against
// the Queen herself. With her value of 10 used in this lesson, winning a Knight worth 3 and losing
// her would cost 7 points.
const LangText kLesson5TheQueenGetsTaken{
    "La Donna viene presa, perdiamo piu' di quanto guadagniamo",
    "The Queen gets taken, we lose more than we gain",
    "La Dame est prise, nous perdons plus que nous ne gagnons",
    "Die Dame wird geschlagen, wir verlieren mehr, als wir gewinnen",
    "La Dama es capturada, perdemos mas de lo que ganamos",
};

// ---- Lesson 5, first series: is the capture favourable? ----
const LangText kLesson5IsTheCaptureFavourable{
    "Indica se la presa che puo' fare il pezzo incorniciato in giallo e' vantaggiosa",
    "Show if the capture the piece outlined in yellow can make is favourable",
    "Indique si la prise que peut faire la piece encadree en jaune est avantageuse",
    "Zeige, ob das Schlagen, das die gelb umrahmte Figur machen kann, vorteilhaft ist",
    "Indica si la captura que puede hacer la pieza enmarcada en amarillo es ventajosa",
};
// This is the rule behind the yes and no answers that follow. The gain must be greater than the
// loss, so an even exchange doesn't count as advantageous: a Knight for a Knight is 3 against 3
// and leaves nothing won.
const LangText kLesson5WhichCapturesAreAdvantageous{
    "Sono vantaggiose tutte le prese in cui guadagniamo piu' punti di quanti ne perdiamo",
    "All captures in which we earn more points than we lose are advantageous",
    "Toutes les prises ou nous gagnons plus de points que nous n'en perdons sont avantageuses",
    "Vorteilhaft ist jedes Schlagen, bei dem wir mehr Punkte gewinnen, als wir verlieren",
    "Son ventajosas todas las capturas en las que ganamos mas puntos de los que perdemos",
};
// Bare answer without a reason, unlike the other answers of the series. The Italian accent is
// written as an apostrophe and the Spanish one is left out, so "Si'" and "Si" are two different
// entries and not a slip in one of them.
const LangText kLesson5Yes{"Si'", "Yes", "Oui", "Ja", "Si"};
// Counts the worst case, in which the Knight is taken back: 10 gained less 3 lost is still 7
// points won. The Queen is worth 10 here, where many chess books say 9, so other texts that quote
// piece values have to use the same scale.
const LangText kLesson5YesKnight3Queen10{
    "Si', il Cavallo vale 3 e la Donna 10",
    "Yes, the Knight is worth 3 and the Queen 10",
    "Oui, le Cavalier vaut 3 et la Dame 10",
    "Ja, der Springer ist 3 wert und die Dame 10",
    "Si, el Caballo vale 3 y la Dama 10",
};
// The verdict comes from looking one move further. Taking the Pawn gains 1 point, but the Queen
// lost in reply costs 10, so the exchange ends 9 points down.
const LangText kLesson5NoTheQueenIsTakenNextMove{
    "No, perche' se la Donna prende il Pedone, sara' presa alla mossa seguente",
    "No, because if the Queen takes the Pawn, she'll be taken next move",
    "Non, car si la Dame prend le Pion, elle sera prise au coup suivant",
    "Nein, denn wenn die Dame den Bauern schlaegt, wird sie im naechsten Zug geschlagen",
    "No, porque si la Dama captura el Peon, sera capturada en la jugada siguiente",
};
// Here it is the reply that decides: the Rook makes its capture and the Knight takes it back. No
// point values are quoted, so the sentence relies on the learner knowing what the Rook is worth
// compared with the piece it took.
const LangText kLesson5NoTheKnightTakesTheRook{
    "No, perche' il Cavallo prende la Torre alla mossa seguente",
    "No, because the Knight captures the Rook next move",
    "Non, car le Cavalier prend la Tour au coup suivant",
    "Nein, denn der Springer schlaegt den Turm im naechsten Zug",
    "No, porque el Caballo captura la Torre en la jugada siguiente",
};
// Same reckoning as for the Knight, with the cheapest attacker: even if the Pawn is lost
// afterwards, 10 less 1 leaves 9 points won.
const LangText kLesson5YesPawn1Queen10{
    "Si', il Pedone vale 1 e la Donna 10",
    "Yes, the Pawn is worth 1 and the Queen 10",
    "Oui, le Pion vaut 1 et la Dame 10",
    "Ja, der Bauer ist 1 wert und die Dame 10",
    "Si, el Peon vale 1 y la Dama 10",
};

// ---- Lesson 5, second series: attack an undefended piece ----
const LangText kLesson5AttackAnUndefendedPiece{
    "Fai una mossa che attacca un pezzo avversario non difeso. Non mettere il tuo pezzo in presa",
    "Make a move attacking an undefended opponent piece. Don't put your piece en prise",
    "Joue un coup qui attaque une piece adverse non defendue. Ne mets pas ta piece en prise",
    "Mach einen Zug, der eine ungedeckte gegnerische Figur angreift. Stell deine Figur nicht ein",
    "Haz una jugada que ataque una pieza contraria no defendida. No dejes tu pieza en peligro",
};
// Names both the attacker and the target, so it belongs to a position where a Rook can reach a
// square from which it attacks an undefended Bishop. It leaves the square for the learner to find.
const LangText kLesson5RookMayThreatenTheBishop{
    "La Torre puo' minacciare l'Alfiere",
    "The Rook may threaten the Bishop",
    "La Tour peut menacer le Fou",
    "Der Turm kann den Laeufer bedrohen",
    "La Torre puede amenazar al Alfil",
};
// Warns about the second half of the task, not putting one's own piece en prise. The squares are
// not named, so the text depends on the board highlighting them at the same time.
const LangText kLesson5KnightInJeopardy{
    "Il Cavallo e' in pericolo nelle case evidenziate",
    "The Knight is in jeopardy in the highlighted squares",
    "Le Cavalier est en danger sur les cases marquees",
    "Auf den markierten Feldern ist der Springer in Gefahr",
    "El Caballo esta en peligro en las casillas marcadas",
};
// Wider form of the Knight warning, for positions where more than one white piece can go wrong.
// Unlike the text for the black pieces it ends with a full stop in all five languages.
const LangText kLesson5WhitePiecesInJeopardy{
    "I pezzi bianchi sono in pericolo nelle case evidenziate.",
    "The white pieces are in jeopardy in the highlighted squares.",
    "Les pieces blanches sont en danger sur les cases marquees.",
    "Auf den markierten Feldern sind die weissen Figuren in Gefahr.",
    "Las piezas blancas estan en peligro en las casillas marcadas.",
};
// The move and the attack run along different lines. The Queen first changes square along a file,
// and from the new square she reaches the target on a diagonal. A Queen going from D1 to D4, for
// instance, then attacks along the diagonal towards G7.
const LangText kLesson5QueenMovesVerticallyAttacksDiagonally{
    "La Donna puo' muoversi in verticale e attaccare in diagonale",
    "The Queen may move in a vert. dir. and attack on a diagonal",
    "La Dame peut aller a la verticale et attaquer en diagonale",
    "Die Dame kann senkrecht ziehen und auf einer Diagonale angreifen",
    "La Dama puede moverse en vertical y atacar en diagonal",
};
// Finds the target by elimination. The task asks for an undefended piece, the Bishop and the Pawn
// cover each other, and so the Rook is what remains to be attacked.
const LangText kLesson5BishopAndPawnDefendEachOther{
    "L'Alfiere e il Pedone si difendono a vicenda, la Torre non e' difesa",
    "The Bishop and Pawn defend each other, the Rook is not defended",
    "Le Fou et le Pion se defendent l'un l'autre, la Tour n'est pas defendue",
    "Laeufer und Bauer decken sich gegenseitig, der Turm ist nicht gedeckt",
    "El Alfil y el Peon se defienden entre si, la Torre no esta defendida",
};
// Mirror of kLesson5WhitePiecesInJeopardy for a learner who moves the black pieces. The colour is
// written into the sentence, so choosing the wrong one of the two points at the opponent's pieces.
const LangText kLesson5BlackPiecesInJeopardy{
    "I pezzi neri sono in pericolo nelle case evidenziate",
    "The black pieces are in jeopardy in the highlighted squares",
    "Les pieces noires sont en danger sur les cases marquees",
    "Auf den markierten Feldern sind die schwarzen Figuren in Gefahr",
    "Las piezas negras estan en peligro en las casillas marcadas",
};
// Tied to one position by the square G7, which is repeated in all five strings. If the Rook is
// moved in the position, each language has to be changed with it.
const LangText kLesson5RookOnG7OnlyPieceOpenToAttack{
    "La Torre in G7 e' l'unico pezzo attaccabile. Si puo' minacciare solo da lontano",
    "The G7 Rook is the only piece open to attack. It may be threatened only from afar",
    "La Tour en G7 est la seule piece attaquable. On ne peut la menacer que de loin",
    "Der Turm auf G7 ist die einzige angreifbare Figur. Er kann nur von weitem bedroht werden",
    "La Torre de G7 es la unica pieza atacable. Solo se puede amenazar desde lejos",
};

// ---- Lesson 6 ----
const LangText kLesson6Label{"LEZIONE 6", "LESSON 6", "LECON 6", "LEKTION 6", "LECCION 6"};
// English and French share the same spelling once the French accents are dropped, so the repeated
// DEFENSE is two entries and must not be reduced to one. Removing it would put the German title in
// the French place.
const LangText kLesson6Title{"DIFESA", "DEFENSE", "DEFENSE", "VERTEIDIGUNG", "DEFENSA"};
// The threatened piece has to stay where it is, and the help must come from a different one.
// Moving it away or capturing the attacker with it is therefore not the answer wanted here, while
// the next prompt allows both.
const LangText kLesson6DefendByMovingAnotherPiece{
    "Difendi il pezzo in pericolo muovendo un altro pezzo. Attento a non perdere pezzi",
    "Defend the piece in jeopardy by moving another piece. Be careful not to lose pieces",
    "Defends la piece en danger en jouant une autre piece. Attention a ne pas perdre de pieces",
    "Verteidige die bedrohte Figur, indem du eine andere Figur ziehst. Pass auf, keine Figur zu verlieren",
    "Defiende la pieza en peligro moviendo otra pieza. Ten cuidado de no perder piezas",
};
// Allows three ways out: take the attacker, move the threatened piece away, or cover it with
// another. The last sentence is a condition on all three, since a defence that loses a different
// piece doesn't solve the task.
const LangText kLesson6DefendByCapturingMovingOrDefending{
    "Difenditi prendendo, oppure muovendo o difendendo il tuo pezzo. Non perdere pezzi",
    "Defend yourself by capturing, or by moving or by defending your piece. Do not lose pieces",
    "Protege ta piece en prenant, en la deplacant ou en la defendant. Ne perds pas de pieces",
    "Verteidige dich durch Schlagen, durch Ziehen oder durch Decken deiner Figur. Verliere keine Figuren",
    "Defiendete capturando, moviendo o defendiendo tu pieza. No pierdas piezas",
};

// Helps of the first series: which piece is threatened, and what may defend it.
const LangText kLesson6HelpKnightOpenToAttack{"Cavallo esposto all'attacco", "Knight open to attack",
                                              "Cavalier expose a l'attaque", "Der Springer ist bedroht",
                                              "Caballo expuesto al ataque"};
// Mildest kind of help: it says which piece is threatened and leaves both the defender and the
// move open. The variant with the King goes one step further for the same piece.
const LangText kLesson6HelpBishopOpenToAttack{"Alfiere esposto all'attacco", "Bishop open to attack",
                                              "Fou expose a l'attaque", "Der Laeufer ist bedroht",
                                              "Alfil expuesto al ataque"};
// The closing dots leave the sentence unfinished on purpose: the defender is named, but the square
// it should go to is left to the learner. The helps that follow in this series use the same form.
const LangText kLesson6HelpBishopWithTheKing{
    "Alfiere esposto all'attacco. Con il Re...",
    "Bishop open to attack. With the King...",
    "Fou expose a l'attaque. Avec le Roi...",
    "Der Laeufer ist bedroht. Mit dem Koenig...",
    "Alfil expuesto al ataque. Con el Rey...",
};
const LangText kLesson6HelpRookWithTheBishop{
    "Torre esposta all'attacco. Con l'Alfiere...",
    "Rook open to attack. With the Bishop...",
    "Tour exposee a l'attaque. Avec le Fou...",
    "Der Turm ist bedroht. Mit dem Laeufer...",
    "Torre expuesta al ataque. Con el Alfil...",
};
// Gives the square because a side can have several Pawns, and "the Pawn" alone might not say which
// is threatened. The Knight needs no square here, being named only by its kind.
const LangText kLesson6HelpPawnB6OnlyTheKnight{
    "Il Pedone B6 e' esposto all'attacco. Solo il Cavallo...",
    "Pawn B6 is open to attack. Only the Knight...",
    "Le Pion B6 est expose a l'attaque. Seul le Cavalier...",
    "Der Bauer B6 ist bedroht. Nur der Springer...",
    "El Peon B6 esta expuesto al ataque. Solo el Caballo...",
};
// "Only" is a claim about the position: no other piece may be able to defend the Rook. Adding or
// moving a piece so that a second defence appears makes the help misleading.
const LangText kLesson6HelpRookOnlyThePawn{
    "Torre esposta all'attacco. Solo il Pedone...",
    "Rook open to attack. Only the Pawn...",
    "Tour exposee a l'attaque. Seul le Pion...",
    "Der Turm ist bedroht. Nur der Bauer...",
    "Torre expuesta al ataque. Solo el Peon...",
};
// Points to the most valuable defender, so the warning of the prompt matters most here: the square
// from which she covers the Knight must not be one where she can be taken.
const LangText kLesson6HelpKnightOnlyTheQueen{
    "Cavallo esposto all'attacco. Solo la Donna...",
    "Knight open to attack. Only the Queen...",
    "Cavalier expose a l'attaque. Seule la Dame...",
    "Der Springer ist bedroht. Nur die Dame...",
    "Caballo expuesto al ataque. Solo la Dama...",
};
// Differs from kLesson6HelpRookOnlyThePawn only in the defender. The threatened piece is the same,
// so the two are easily confused, and the choice has to follow which piece can really cover the
// Rook in that position.
const LangText kLesson6HelpRookOnlyTheKnight{
    "Torre esposta all'attacco. Solo il Cavallo...",
    "Rook open to attack. Only the Knight...",
    "Tour exposee a l'attaque. Seul le Cavalier...",
    "Der Turm ist bedroht. Nur der Springer...",
    "Torre expuesta al ataque. Solo el Caballo...",
};

// Helps of the second series.
const LangText kLesson6HelpIfTheRookMoves{
    "Se la Torre si sposta, l'Alfiere sara' preso",
    "If the Rook moves, the Bishop will be taken",
    "Si la Tour bouge, le Fou sera pris",
    "Wenn der Turm zieht, wird der Laeufer geschlagen",
    "Si la Torre se mueve, el Alfil sera capturado",
};
// Rules out the capture by counting the reply. If a Knight took the Pawn and the second Pawn took
// back, 1 point would be gained and 3 lost, which is 2 points down.
const LangText kLesson6HelpPawnDefendedByAPawn{
    "Non puoi prendere il Pedone perche' e' difeso da un altro pedone",
    "You may not take the Pawn because he is defended by another pawn",
    "Tu ne peux pas prendre le Pion car il est defendu par un autre pion",
    "Du darfst den Bauern nicht schlagen, denn ein anderer Bauer deckt ihn",
    "No puedes capturar el Peon porque esta defendido por otro peon",
};
// Two of the three ways named in the prompt are narrowed here: the Bishop has nowhere to go, so it
// has to save itself by taking something. That holds only while every square it could move to
// without capturing is blocked or attacked.
const LangText kLesson6HelpBishopMustCapture{
    "L'Alfiere non ha case libere. Deve prendere",
    "The Bishop has no available squares. He must capture",
    "Le Fou n'a aucune case libre. Il doit prendre",
    "Der Laeufer hat kein freies Feld. Er muss schlagen",
    "El Alfil no tiene casillas libres. Debe capturar",
};
// Closes one way and leaves another: the Knight would take back on the Bishop's square, so the
// threatened piece has to move. The single free square must be true of the position, as the
// learner will look for exactly one.
const LangText kLesson6HelpBishopDefendedOneFreeSquare{
    "Non puoi prendere l'Alfiere, e' difeso dal Cavallo. C'e' una sola casa libera",
    "You may not take the Bishop, it's defended by the Knight. There's only one free square",
    "Tu ne peux pas prendre le Fou, le Cavalier le defend. Il n'y a qu'une case libre",
    "Du darfst den Laeufer nicht schlagen, der Springer deckt ihn. Es gibt nur ein freies Feld",
    "No puedes capturar el Alfil, lo defiende el Caballo. Solo hay una casilla libre",
};
// Two pieces are tied to their places, as a move by either exposes the C1 Knight. The squares are
// needed because both Knights belong to the same sentence, and without them the learner could not
// tell the guard from the piece being guarded.
const LangText kLesson6HelpKnightC1WillBeTaken{
    "Se si muove il Cavallo C4 o il Pedone D2, il Cavallo C1 sara' preso",
    "If either C4 Knight or D2 Pawn move, C1 Knight will be taken",
    "Si le Cavalier C4 ou le Pion D2 bouge, le Cavalier C1 sera pris",
    "Wenn der Springer C4 oder der Bauer D2 zieht, wird der Springer C1 geschlagen",
    "Si se mueve el Caballo C4 o el Peon D2, el Caballo C1 sera capturado",
};
// Two duties meet in one move. The Queen must leave the square where she is attacked, but she also
// covers the Bishop on D2, so the answer is a safe square from which she still protects it.
const LangText kLesson6HelpQueenCannotMoveAway{
    "La Donna e' in pericolo, non puo' allontanarsi perche' l'Alfiere D2 sarebbe preso",
    "Queen is in jeopardy, she can't move far away because Bishop D2 would then be taken",
    "La Dame est en danger, elle ne peut pas s'eloigner car le Fou D2 serait pris",
    "Die Dame ist in Gefahr, sie darf nicht weit wegziehen, sonst wird der Laeufer D2 geschlagen",
    "La Dama esta en peligro, no puede alejarse porque el Alfil D2 seria capturado",
};

// Joins both lessons in one array: 20 entries for lesson 5 come first, then 18 for lesson 6,
// making 38. Because the lesson 6 entries start at index 20, inserting a lesson 5 text moves all
// of them up by one. The pointers stay valid for the whole run, as the texts are namespace
// constants.
const std::array<const LangText*, 38> kLessons5And6Texts{
    &kLesson5Label,
    &kLesson5Title,
    &kLesson5AdvantageousCaptureExample,
    &kLesson5DisadvantageousCaptureExample,
    &kLesson5TheQueenGetsTaken,
    &kLesson5IsTheCaptureFavourable,
    &kLesson5WhichCapturesAreAdvantageous,
    &kLesson5Yes,
    &kLesson5YesKnight3Queen10,
    &kLesson5NoTheQueenIsTakenNextMove,
    &kLesson5NoTheKnightTakesTheRook,
    &kLesson5YesPawn1Queen10,
    &kLesson5AttackAnUndefendedPiece,
    &kLesson5RookMayThreatenTheBishop,
    &kLesson5KnightInJeopardy,
    &kLesson5WhitePiecesInJeopardy,
    &kLesson5QueenMovesVerticallyAttacksDiagonally,
    &kLesson5BishopAndPawnDefendEachOther,
    &kLesson5BlackPiecesInJeopardy,
    &kLesson5RookOnG7OnlyPieceOpenToAttack,
    &kLesson6Label,
    &kLesson6Title,
    &kLesson6DefendByMovingAnotherPiece,
    &kLesson6DefendByCapturingMovingOrDefending,
    &kLesson6HelpKnightOpenToAttack,
    &kLesson6HelpBishopOpenToAttack,
    &kLesson6HelpBishopWithTheKing,
    &kLesson6HelpRookWithTheBishop,
    &kLesson6HelpPawnB6OnlyTheKnight,
    &kLesson6HelpRookOnlyThePawn,
    &kLesson6HelpKnightOnlyTheQueen,
    &kLesson6HelpRookOnlyTheKnight,
    &kLesson6HelpIfTheRookMoves,
    &kLesson6HelpPawnDefendedByAPawn,
    &kLesson6HelpBishopMustCapture,
    &kLesson6HelpBishopDefendedOneFreeSquare,
    &kLesson6HelpKnightC1WillBeTaken,
    &kLesson6HelpQueenCannotMoveAway,
};
