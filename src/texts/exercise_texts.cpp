// Texts of the exercises that several lessons share: headings, prompts and answer displays
// of the exercise runners, the piece names and whose move it is, the grades of a review.
#include "texts/texts.h"

// Holds the wording that exercises show, one constant a message and five versions in each:
// Italian, English, French, German, Spanish. The position is the language number, so index 3 of
// kGradeFair gives "BEFRIEDIGEND", and two versions swapped would show the wrong language without
// any error. The array at the end gathers the addresses of these messages, and AllTextTables hands
// it on under "exercises" to the checks. Everything is constant, so nothing has to be set up
// before use.
const LangText kExercisesHeading{"ESERCIZI", "EXERCISES", "EXERCICES", "UEBUNGEN", "EJERCICIOS"};
// Accents are spelt out or dropped so that the texts stay plain ASCII: "moegliche Loesung" here,
// "puo'" style apostrophes in Italian, "lecon" in French. A new wording should keep to this, as
// the font's letters are checked against these tables.
const LangText kPossibleSolution{"soluzione possibile", "possible solution", "solution possible", "moegliche Loesung",
                     "posible solucion"};
// The same five words as kRightAnswerHeadingOfOtherRunners, but a separate constant: a change of
// wording made here does not reach the other one.
const LangText kRightAnswerHeading{"giusto", "right", "juste", "richtig", "correcto"};
const LangText kRightAnswerHeadingOfOtherRunners{"giusto", "right", "juste", "richtig", "correcto"};
const LangText kAndNowDoTheCorrectMove{"e ora fai la mossa giusta", "and now do the correct move",
                                       "et maintenant joue le bon coup", "und jetzt mach den richtigen Zug",
                                       "y ahora haz la jugada correcta"};
// The prompt without captures. In all five languages the next prompt opens with this same sentence
// and adds the captures, so a change here belongs there too.
const LangText kShowSquaresInOneMove{
    "Indica in quali case puoi andare con una mossa",
    "Show to which squares you can go in one move",
    "Indique sur quelles cases tu peux aller en un coup",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst",
    "Indica a que casillas puedes ir en una jugada",
};
const LangText kShowSquaresInOneMoveIncludingCaptures{
    "Indica in quali case puoi andare con una mossa, comprese quelle in cui puoi prendere un pezzo",
    "Show to which squares you can go in one move including those in which you can take a piece",
    "Indique sur quelles cases tu peux aller en un coup, y compris celles ou tu peux prendre une piece",
    "Zeige, auf welche Felder du mit einem Zug ziehen kannst, auch die, auf denen du eine Figur schlagen kannst",
    "Indica a que casillas puedes ir en una jugada, incluidas aquellas en las que puedes capturar una pieza",
};

// German puts the colour first as everywhere; only "Schwarzer Springer" is one pixel wider than a panel
// line, so that one piece says its colour after the name.
const LangText kPieceNameWhiteRook{"Torre Bianca", "White Rook", "Tour Blanche", "Weisser Turm", "Torre Blanca"};
// The limit for a name is its width in pixels on a panel line, not its number of letters, so a
// longer wording has to be measured in the font.
const LangText kPieceNameWhiteKnight{"Cavallo Bianco", "White Knight", "Cavalier Blanc", "Weisser Springer",
                                     "Caballo Blanco"};
const LangText kPieceNameWhiteBishop{"Alfiere Bianco", "White Bishop", "Fou Blanc", "Weisser Laeufer", "Alfil Blanco"};
const LangText kPieceNameWhiteQueen{"Donna Bianca", "White Queen", "Dame Blanche", "Weisse Dame", "Dama Blanca"};
const LangText kPieceNameWhitePawn{"Pedone Bianco", "White Pawn", "Pion Blanc", "Weisser Bauer", "Peon Blanco"};
const LangText kPieceNameBlackRook{"Torre Nera", "Black Rook", "Tour Noire", "Schwarzer Turm", "Torre Negra"};
const LangText kPieceNameBlackKnight{"Cavallo Nero", "Black Knight", "Cavalier Noir", "Springer schwarz",
                                     "Caballo Negro"};
const LangText kPieceNameBlackBishop{"Alfiere Nero", "Black Bishop", "Fou Noir", "Schwarzer Laeufer", "Alfil Negro"};
const LangText kPieceNameBlackQueen{"Donna Nera", "Black Queen", "Dame Noire", "Schwarze Dame", "Dama Negra"};
// The only king among the names: five are white and six are black, so code that picks a name by
// colour and piece can't count on a matching pair for the king.
const LangText kPieceNameBlackKing{"Re Nero", "Black King", "Roi Noir", "Schwarzer Koenig", "Rey Negro"};
const LangText kPieceNameBlackPawn{"Pedone Nero", "Black Pawn", "Pion Noir", "Schwarzer Bauer", "Peon Negro"};

// Whole sentences for each side, not a colour put into a pattern: French and Spanish use the
// plural ("Les Blancs jouent"), which the singular colours of the piece names would not fit.
const LangText kExerciseWhiteMoves{"Muove il Bianco", "White moves", "Les Blancs jouent", "Weiss zieht",
                                   "Juegan las blancas"};
const LangText kExerciseBlackMoves{"Muove il Nero", "Black moves", "Les Noirs jouent", "Schwarz zieht",
                                   "Juegan las negras"};

// Asks for two answers in a fixed order, first the piece and then its square; all five versions
// keep that order.
const LangText kGiveCheckmateShowThePieceAndWhere{
    "Dai scacco matto. Indica il pezzo da muovere e dove muoverlo",
    "Give checkmate. Show the piece to move and where to move it",
    "Fais echec et mat. Indique la piece a jouer et ou la jouer",
    "Setze matt. Zeige die Figur, die ziehen soll, und wohin",
    "Da jaque mate. Indica la pieza que hay que mover y adonde moverla",
};

// Speaks to the child in the familiar form, as the other prompts do: "ti", "te", "dir". English
// doesn't show the difference, so a translation made from it alone can miss it.
const LangText kAdviseReviewingTheLesson{"Ti consigliamo di rivedere la lezione", "We advise reviewing the lesson",
                     "Nous te conseillons de revoir la lecon", "Wir raten dir, die Lektion zu wiederholen",
                     "Te aconsejamos repasar la leccion"};
// The three grades rise from here to kGradeOutstanding. Only the words are kept here, with no
// score limits.
const LangText kGradeFair{"DISCRETO", "FAIR", "PASSABLE", "BEFRIEDIGEND", "REGULAR"};
const LangText kGradeExcellent{"OTTIMO", "EXCELLENT", "EXCELLENT", "AUSGEZEICHNET", "EXCELENTE"};
const LangText kGradeOutstanding{"ECCEZIONALE!", "OUTSTANDING!", "REMARQUABLE!", "HERVORRAGEND!", "EXTRAORDINARIO!"};

// The size is written out and must follow the list. With 26 entries it would not compile, but with
// 24 the last pointer would be null and a check reading the table through it would fail. A message
// left out here still works on screen but escapes the checks.
const std::array<const LangText*, 25> kExerciseTexts{
    &kExercisesHeading,
    &kPossibleSolution,
    &kRightAnswerHeading,
    &kRightAnswerHeadingOfOtherRunners,
    &kAndNowDoTheCorrectMove,
    &kShowSquaresInOneMove,
    &kShowSquaresInOneMoveIncludingCaptures,
    &kPieceNameWhiteRook,
    &kPieceNameWhiteKnight,
    &kPieceNameWhiteBishop,
    &kPieceNameWhiteQueen,
    &kPieceNameWhitePawn,
    &kPieceNameBlackRook,
    &kPieceNameBlackKnight,
    &kPieceNameBlackBishop,
    &kPieceNameBlackQueen,
    &kPieceNameBlackKing,
    &kPieceNameBlackPawn,
    &kExerciseWhiteMoves,
    &kExerciseBlackMoves,
    &kGiveCheckmateShowThePieceAndWhere,
    &kAdviseReviewingTheLesson,
    &kGradeFair,
    &kGradeExcellent,
    &kGradeOutstanding,
};
