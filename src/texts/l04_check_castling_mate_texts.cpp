// Texts of lesson 4: check, castling and checkmate.
#include "texts/texts.h"

// ---- 4.a: the king in check ----
const LangText kLesson4aLabel{"LEZIONE 4.a", "LESSON 4.a", "LECON 4.a", "LEKTION 4.a", "LECCION 4.a"};
// The strings carry no language tag, so position alone decides who reads what: Italian, English,
// French, German, Spanish. Swapping two still compiles and shows the wrong language. Accents are
// written in plain ASCII, here KOENIG for the German umlaut, and the capitals are part of the
// data.
const LangText kLesson4aTitle{"RE SOTTO SCACCO", "KING IN CHECK", "ROI EN ECHEC", "KOENIG IM SCHACH", "REY EN JAQUE"};
const LangText kLesson4aYourRookGivesCheck{
    "La tua Torre da' scacco al Re avversario.",
    "Your Rook has the opponent's King in check.",
    "Ta Tour met le Roi adverse en echec.",
    "Dein Turm bietet dem gegnerischen Koenig Schach.",
    "Tu Torre da jaque al Rey contrario.",
};
const LangText kLesson4aYourBishopGivesCheck{
    "Il tuo Alfiere da' scacco al Re avversario.",
    "Your Bishop has the opponent's King in check.",
    "Ton Fou met le Roi adverse en echec.",
    "Dein Laeufer bietet dem gegnerischen Koenig Schach.",
    "Tu Alfil da jaque al Rey contrario.",
};
// Says that the King itself has to move, so it suits only a position where neither a capture nor a
// block answers the check.
const LangText kLesson4aTheNextMoveIsForced{
    "La prossima mossa e' obbligata, il Re deve spostarsi in una casa sicura.",
    "The next move is forced, the King must be moved to a safe square.",
    "Le coup suivant est force, le Roi doit aller sur une case sure.",
    "Der naechste Zug ist erzwungen, der Koenig muss auf ein sicheres Feld ziehen.",
    "La siguiente jugada es forzada, el Rey debe ir a una casilla segura.",
};
const LangText kLesson4aExampleFromAGame{
    "Vediamo il seguente esempio tratto da una partita",
    "Let's look at the following example taken from a game",
    "Regardons l'exemple suivant, tire d'une partie",
    "Sehen wir uns ein Beispiel aus einer Partie an",
    "Veamos el siguiente ejemplo tomado de una partida",
};
const LangText kLesson4aKingInCheck{"Re sotto scacco", "King in Check", "Roi en echec", "Koenig im Schach",
                                    "Rey en jaque"};
// Full sentence on the same situation as the short caption kLesson4aKingInCheck. The caption only
// names the check, while this one also tells the learner what has to follow.
const LangText kLesson4aKingInCheckMustMove{
    "Il Re e' sotto scacco e deve muoversi",
    "The King is in check and must move",
    "Le Roi est en echec et doit bouger",
    "Der Koenig steht im Schach und muss ziehen",
    "El Rey esta en jaque y debe moverse",
};
// The piece is called only "the indicated piece", so the wording fits a position with any piece,
// but it makes sense only while the board marks which one is meant.
const LangText kLesson4aShowWhereThePieceGivesCheck{
    "Indica la casa in cui il pezzo indicato deve andare per dare scacco al Re",
    "Indicates the square where the indicated piece must go to check the King",
    "Indique la case ou la piece indiquee doit aller pour mettre le Roi en echec",
    "Zeige das Feld, auf das die angegebene Figur ziehen muss, um dem Koenig Schach zu bieten",
    "Indica la casilla a la que debe ir la pieza indicada para dar jaque al Rey",
};

// ---- 4.b: castling ----
const LangText kLesson4bLabel{"LEZIONE 4.b", "LESSON 4.b", "LECON 4.b", "LEKTION 4.b", "LECCION 4.b"};
const LangText kLesson4bTitle{"ARROCCO", "CASTLING", "LE ROQUE", "DIE ROCHADE", "ENROQUE"};
const LangText kLesson4bShortCastling{"Arrocco corto", "Short castling", "Petit roque", "Kurze Rochade",
                                      "Enroque corto"};
const LangText kLesson4bLongCastling{"Arrocco lungo", "Long castling", "Grand roque", "Lange Rochade", "Enroque largo"};
// Left and right are as the learner sees the board, not chess terms. From White's side the left
// Rook is the one for long castling, from Black's side it is the one for short castling, so
// turning the board or mirroring the position makes the sentence false.
const LangText kLesson4bNotWithTheLeftRook{
    "Non puoi arroccare con la Torre di sinistra, puoi farlo con quella di destra.",
    "It is illegal to castle with the left hand Rook, you may do it with the right hand one.",
    "Tu ne peux pas roquer avec la Tour de gauche, tu peux le faire avec celle de droite.",
    "Die Rochade mit dem linken Turm ist nicht erlaubt, mit dem rechten darfst du sie machen.",
    "No puedes enrocar con la Torre de la izquierda, puedes hacerlo con la de la derecha.",
};
// Covers a King already attacked before the move. kLesson4bNotIntoCheck covers the other case,
// where the King is free now but would land on an attacked square. The two reasons are not
// interchangeable, since only here must the check be answered first.
const LangText kLesson4bNotWhileInCheck{
    "Non puoi arroccare perche' il Re e' sotto scacco, devi muovere il Re",
    "It is illegal to Castle, because the King is in check, you must move the King",
    "Tu ne peux pas roquer, car le Roi est en echec, tu dois bouger le Roi",
    "Die Rochade ist nicht erlaubt, weil der Koenig im Schach steht, du musst den Koenig ziehen",
    "No puedes enrocar porque el Rey esta en jaque, debes mover el Rey",
};
const LangText kLesson4bShowIfCastlingIsLegal{
    "Indica se l'arrocco e' regolare",
    "Show if Castling is legal",
    "Indique si le roque est permis",
    "Zeige, ob die Rochade erlaubt ist",
    "Indica si el enroque es legal",
};
// The test is on the square where the King arrives. For example, White castling short ends on G1,
// so an enemy piece that attacks G1 forbids it even though E1 is not attacked.
const LangText kLesson4bNotIntoCheck{
    "Non puoi arroccare perche' metteresti il Re sotto scacco",
    "It is illegal to castle because you'd put the King in check",
    "Tu ne peux pas roquer car tu mettrais le Roi en echec",
    "Die Rochade ist nicht erlaubt, weil du den Koenig ins Schach stellen wuerdest",
    "No puedes enrocar porque pondrias al Rey en jaque",
};
// First half of a two-step question, with the King asked before the Rook. The King goes two
// squares towards the Rook: from E1 to G1 when castling short, or to C1 when castling long.
const LangText kLesson4bWhereTheKingGoes{
    "Indica la casa in cui deve andare il Re arroccando",
    "Show the square where the King must go when castling",
    "Indique la case ou le Roi doit aller quand il roque",
    "Zeige das Feld, auf das der Koenig bei der Rochade ziehen muss",
    "Indica la casilla a la que debe ir el Rey al enrocar",
};
// The leading dots and the small letter continue the question about the King, so this reads
// properly only after kLesson4bWhereTheKingGoes. The Rook lands on the square the King passed
// over: F1 when the King went to G1, D1 when it went to C1.
const LangText kLesson4bAndNowWhereTheRookGoes{
    ".... e ora dove deve andare la Torre",
    ".... and now where the Rook must go",
    ".... et maintenant ou la Tour doit aller",
    ".... und jetzt, wohin der Turm ziehen muss",
    ".... y ahora donde debe ir la Torre",
};
// Refers to the castling lesson by its subject and not by its number, so renumbering the lessons
// leaves this text correct.
const LangText kLesson4bAdviseReviewingCastling{
    "Ti consigliamo di rivedere la lezione sull'arrocco",
    "We advise reviewing the lesson on castling",
    "Nous te conseillons de revoir la lecon sur le roque",
    "Wir raten dir, die Lektion ueber die Rochade zu wiederholen",
    "Te aconsejamos repasar la leccion sobre el enroque",
};

// ---- 4.c: checkmate ----
const LangText kLesson4cLabel{"LEZIONE 4.c", "LESSON 4.c", "LECON 4.c", "LEKTION 4.c", "LECCION 4.c"};
const LangText kLesson4cTitle{"SCACCO MATTO", "CHECKMATE", "ECHEC ET MAT", "SCHACHMATT", "JAQUE MATE"};
const LangText kLesson4cCheckTheKingMustMove{
    "Scacco al Re! Deve spostarsi",
    "Check to the King! He must be moved",
    "Echec au Roi! Il doit se deplacer",
    "Schach dem Koenig! Er muss ziehen",
    "Jaque al Rey! Tiene que moverse",
};
// General form of the mate message, where lack of a safe square is the whole reason. When the King
// could reach the checking piece, the learner also needs to know why he can't take it, which the
// next text explains.
const LangText kLesson4cCheckmateNoSafeSquares{
    "Scacco matto! Il Re non ha case sicure in cui andare",
    "Checkmate! There are no safe squares for the King to go to",
    "Echec et mat! Le Roi n'a aucune case sure ou aller",
    "Schachmatt! Der Koenig hat kein sicheres Feld mehr",
    "Jaque mate! El Rey no tiene casillas seguras adonde ir",
};
// Each language is split into two adjacent literals that the compiler joins, so only the commas
// separate languages. The space before the closing quote of the first half is needed, or "dal" and
// "Cavallo" would run together. A comma added between the halves would turn one language into two
// entries and shift the ones after it.
const LangText kLesson4cCheckmateKingCannotTakeTheRook{
    "Scacco matto! Il Re non ha case sicure e non puo' prendere la Torre perche' a sua volta sarebbe preso dal "
    "Cavallo",
    "Checkmate!  There are no safe squares for the King to go to and he can't take the Rook because he would in "
    "turn be taken by the Knight",
    "Echec et mat! Le Roi n'a aucune case sure et ne peut pas prendre la Tour, car il serait pris a son tour par "
    "le Cavalier",
    "Schachmatt! Der Koenig hat kein sicheres Feld und kann den Turm nicht schlagen, weil ihn sonst der Springer "
    "schlagen wuerde",
    "Jaque mate! El Rey no tiene casillas seguras y no puede tomar la Torre, porque a su vez lo tomaria el "
    "Caballo",
};

// Holds pointers to the texts above, not copies, in the order in which they are defined: 9 for
// 4.a, 11 for 4.b and 5 for 4.c, which makes 25. The size is written by hand. An extra entry
// without a larger size does not compile, but a larger size without an entry does, and leaves a
// null pointer at the end.
const std::array<const LangText*, 25> kLesson4Texts{
    &kLesson4aLabel,
    &kLesson4aTitle,
    &kLesson4aYourRookGivesCheck,
    &kLesson4aYourBishopGivesCheck,
    &kLesson4aTheNextMoveIsForced,
    &kLesson4aExampleFromAGame,
    &kLesson4aKingInCheck,
    &kLesson4aKingInCheckMustMove,
    &kLesson4aShowWhereThePieceGivesCheck,
    &kLesson4bLabel,
    &kLesson4bTitle,
    &kLesson4bShortCastling,
    &kLesson4bLongCastling,
    &kLesson4bNotWithTheLeftRook,
    &kLesson4bNotWhileInCheck,
    &kLesson4bShowIfCastlingIsLegal,
    &kLesson4bNotIntoCheck,
    &kLesson4bWhereTheKingGoes,
    &kLesson4bAndNowWhereTheRookGoes,
    &kLesson4bAdviseReviewingCastling,
    &kLesson4cLabel,
    &kLesson4cTitle,
    &kLesson4cCheckTheKingMustMove,
    &kLesson4cCheckmateNoSafeSquares,
    &kLesson4cCheckmateKingCannotTakeTheRook,
};
