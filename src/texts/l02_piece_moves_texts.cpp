// Texts of lessons 2b-2g: how the king, rook, bishop, queen, knight and pawn move.
#include "texts/texts.h"

// ---- Names, labels, titles ----
const LangText kLesson2bKingName{"RE", "KING", "ROI", "KOENIG", "REY"};
// The rook and bishop titles carry the article, unlike the three that follow. Italian and Spanish
// happen to share "LA TORRE", so the repeated string is correct.
const LangText kLesson2cTitle{"LA TORRE", "THE ROOK", "LA TOUR", "DER TURM", "LA TORRE"};
const LangText kLesson2dTitle{"L'ALFIERE", "THE BISHOP", "LE FOU", "DER LAEUFER", "EL ALFIL"};
// From here to the pawn the titles are bare nouns. "DAME" stands twice because the French and the
// German word for this piece are the same.
const LangText kLesson2eTitle{"DONNA", "QUEEN", "DAME", "DAME", "DAMA"};
const LangText kLesson2fTitle{"CAVALLO", "KNIGHT", "CAVALIER", "SPRINGER", "CABALLO"};
const LangText kLesson2gTitle{"PEDONE", "PAWN", "PION", "BAUER", "PEON"};
// Only the word for lesson is translated; the "2.b" part is the same in all five strings. A label
// copied for another lesson needs its letter changed five times.
const LangText kLesson2bLabel{"LEZIONE 2.b", "LESSON 2.b", "LECON 2.b", "LEKTION 2.b", "LECCION 2.b"};
const LangText kLesson2cLabel{"LEZIONE 2.c", "LESSON 2.c", "LECON 2.c", "LEKTION 2.c", "LECCION 2.c"};
const LangText kLesson2dLabel{"LEZIONE 2.d", "LESSON 2.d", "LECON 2.d", "LEKTION 2.d", "LECCION 2.d"};
const LangText kLesson2eLabel{"LEZIONE 2.e", "LESSON 2.e", "LECON 2.e", "LEKTION 2.e", "LECCION 2.e"};
const LangText kLesson2fLabel{"LEZIONE 2.f", "LESSON 2.f", "LECON 2.f", "LEKTION 2.f", "LECCION 2.f"};
const LangText kLesson2gLabel{"LEZIONE 2.g", "LESSON 2.g", "LECON 2.g", "LEKTION 2.g", "LECCION 2.g"};
// The king's lesson has this longer title as well as the plain kLesson2bKingName. The apostrophe
// in "MAESTA'" stands for the accent on the last letter and is not a closing quote.
const LangText kLesson2bTitle{"SUA MAESTA' IL RE", "HIS MAJESTY THE KING", "SA MAJESTE LE ROI",
                              "SEINE MAJESTAET DER KOENIG", "SU MAJESTAD EL REY"};

// ---- Demonstrations ----
const LangText kLesson2bMovementOfTheKing{"Il movimento del Re", "Movement of the King", "Le deplacement du Roi",
                      "Wie der Koenig zieht", "El movimiento del Rey"};
// Begins in lower case and has no verb, because it continues kLesson2bMovementOfTheKing: "Movement
// of the King", "one square in any direction". The rule texts of the other pieces are sentences of
// their own.
const LangText kLesson2bOneSquareInAnyDirection{
    "di una casa in qualsiasi direzione",
    "one square in any direction",
    "d'une case dans n'importe quelle direction",
    "ein Feld in jede Richtung",
    "una casilla en cualquier direccion",
};
// The German headings of this group are built differently, "Wie ... zieht" ("how ... moves"),
// where the other languages use a noun phrase.
const LangText kLesson2cMovementOfTheRook{"Il movimento della Torre", "Movement of the Rook",
                                          "Le deplacement de la Tour", "Wie der Turm zieht",
                                          "El movimiento de la Torre"};
// English shortens "no.", "vert." and "horiz." while the other languages write the words out, so
// the strings differ in length; the English one is no guide to the space a translation takes.
const LangText kLesson2cAnySpacesVerticallyOrHorizontally{
    "Si muove di quante case vuoi in verticale o in orizzontale",
    "Moves of any no. of spaces in a vert. or horiz. direction",
    "Va d'autant de cases que tu veux a la verticale ou a l'horizontale",
    "Zieht beliebig viele Felder senkrecht oder waagerecht",
    "Se mueve las casillas que quieras en vertical u horizontal",
};
const LangText kLesson2dMovementOfTheBishop{"Il movimento dell'Alfiere", "Movement of the Bishop",
                                            "Le deplacement du Fou", "Wie der Laeufer zieht",
                                            "El movimiento del Alfil"};
// The bishop's counterpart of the rook's rule: the distance is again free and only the direction
// changes. Keep the two worded alike.
const LangText kLesson2dAnySpacesDiagonally{
    "Si muove di quante case vuoi in diagonale",
    "Moves of any no. of spaces in a diagonal dir.",
    "Va d'autant de cases que tu veux en diagonale",
    "Zieht beliebig viele Felder schraeg",
    "Se mueve las casillas que quieras en diagonal",
};
const LangText kLesson2eMovementOfTheQueen{"Il movimento della Donna", "Movement of the Queen",
                                           "Le deplacement de la Dame", "Wie die Dame zieht",
                                           "El movimiento de la Dama"};
// Joins the rook's and the bishop's directions. It differs from the king's rule only in the
// distance: any number of squares instead of one.
const LangText kLesson2eAnySpacesInAnyDirection{
    "Si muove di quante case vuoi in qualsiasi direzione",
    "Moves of any no. of spaces in any direction",
    "Va d'autant de cases que tu veux dans n'importe quelle direction",
    "Zieht beliebig viele Felder in jede Richtung",
    "Se mueve las casillas que quieras en cualquier direccion",
};
const LangText kLesson2fMovementOfTheKnight{"Il movimento del Cavallo", "Movement of the Knight",
                                            "Le deplacement du Cavalier", "Wie der Springer zieht",
                                            "El movimiento del Caballo"};
// The 2 and the 1 are both needed to reach the target: from g1, two squares up and one to the left
// lead to f3.
const LangText kLesson2fMovesInAnL{
    "Si muove a L, due case in verticale o in orizzontale e una a destra o a sinistra",
    "Moves in an 'L', 2 horiz. or vert. spaces and 1 space to the right or left",
    "Va en L, deux cases a la verticale ou a l'horizontale et une a droite ou a gauche",
    "Zieht wie ein L, zwei Felder senkrecht oder waagerecht und eins nach rechts oder links",
    "Se mueve en L, dos casillas en vertical u horizontal y una a la derecha o a la izquierda",
};
const LangText kLesson2gMovementOfThePawn{"Il movimento del Pedone", "Movement of the Pawn", "Le deplacement du Pion",
                       "Wie der Bauer zieht", "El movimiento del Peon"};
// The general rule, to which kLesson2gOneOrTwoSpacesOnItsFirstMove adds the exception. The
// apostrophe in "puo'" again replaces an accent.
const LangText kLesson2gOneSquareForwardNeverBack{
    "Avanza di una casa e non puo' tornare indietro.",
    "Moves one square forward and may not turn back.",
    "Avance d'une case et ne peut pas reculer.",
    "Zieht ein Feld vorwaerts und darf nie zurueck.",
    "Avanza una casilla y no puede retroceder.",
};
// Widens the rule above for the first move only: a pawn on e2 may go to e3 or e4, but from e3 it
// can reach only e4. Lesson 3.b refers back to this double step when it explains the en passant
// capture.
const LangText kLesson2gOneOrTwoSpacesOnItsFirstMove{
    "Alla sua prima mossa puo' avanzare di 1 o 2 case.",
    "May move 1 or 2 spaces forward on its first move.",
    "A son premier coup, il peut avancer de 1 ou 2 cases.",
    "Beim ersten Zug darf er 1 oder 2 Felder vorruecken.",
    "En su primera jugada puede avanzar 1 o 2 casillas.",
};
// Italian says "CATTURA" here but "LA PRESA" in the titles of lesson 3; a search for one term will
// miss the other.
const LangText kLesson2gCapturing{"CATTURA", "CAPTURING", "PRISE", "SCHLAGEN", "CAPTURA"};
const LangText kLesson2gPromotion{"PROMOZIONE", "PROMOTION", "PROMOTION", "UMWANDLUNG", "PROMOCION"};

// Thirteen names, labels and titles, thirteen demonstration texts and the two pawn headings add up
// to 28. The pawn has three demonstration texts where the other pieces have two. The order is that
// of the definitions, which makes a forgotten entry easy to spot.
const std::array<const LangText*, 28> kLessons2bTo2gTexts{
    &kLesson2bKingName,
    &kLesson2cTitle,
    &kLesson2dTitle,
    &kLesson2eTitle,
    &kLesson2fTitle,
    &kLesson2gTitle,
    &kLesson2bLabel,
    &kLesson2cLabel,
    &kLesson2dLabel,
    &kLesson2eLabel,
    &kLesson2fLabel,
    &kLesson2gLabel,
    &kLesson2bTitle,
    &kLesson2bMovementOfTheKing,
    &kLesson2bOneSquareInAnyDirection,
    &kLesson2cMovementOfTheRook,
    &kLesson2cAnySpacesVerticallyOrHorizontally,
    &kLesson2dMovementOfTheBishop,
    &kLesson2dAnySpacesDiagonally,
    &kLesson2eMovementOfTheQueen,
    &kLesson2eAnySpacesInAnyDirection,
    &kLesson2fMovementOfTheKnight,
    &kLesson2fMovesInAnL,
    &kLesson2gMovementOfThePawn,
    &kLesson2gOneSquareForwardNeverBack,
    &kLesson2gOneOrTwoSpacesOnItsFirstMove,
    &kLesson2gCapturing,
    &kLesson2gPromotion,
};
