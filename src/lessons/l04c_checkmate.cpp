// Lesson 4.c, checkmate: two mates shown, then ten mate-in-one exercises with a score and
// the advice to repeat the lesson after a poor one.
#include "board/board_view.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "lessons/framework/series.h"
#include "lessons/l04_check_castling_mate.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

namespace {
// The first piece mates by moving to the first answer square.
constexpr ExercisePiece kExercise1Pieces[] = {{bR, "c6"}, {wK, "g1"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {bK, "f8"}};
// On f6 the bishop checks along g7. The rook on g5 holds g7 and g8, and h7 is blocked by Black's
// own pawn.
constexpr ExercisePiece kExercise2Pieces[] = {{wB, "d8"}, {bK, "h8"}, {bP, "f7"}, {bP, "h7"}, {wR, "g5"}, {wK, "e4"}};
// The pawn checks from g6 with its king behind it, and the bishop on e6 guards the rook on g8, so
// the king can take neither.
constexpr ExercisePiece kExercise3Pieces[] = {{wP, "g5"}, {wK, "h5"}, {wB, "e6"}, {bK, "h7"}, {wR, "g8"}};
constexpr ExercisePiece kExercise4Pieces[] = {{bQ, "b8"}, {bK, "c5"}, {wK, "a4"}};
// The bishop holds a7, the white king b7 and b8, and the knight gives the check from c7.
constexpr ExercisePiece kExercise5Pieces[] = {{wN, "e8"}, {wK, "c8"}, {wB, "c5"}, {bK, "a8"}};
// A smothered mate: the black king's neighbours g8, g7 and h7 hold its own pieces, and none of
// them can take on f7.
constexpr ExercisePiece kExercise6Pieces[] = {{wN, "d6"}, {wK, "h1"}, {wP, "h2"}, {bP, "h7"},
                                              {bP, "g7"}, {bR, "g8"}, {bK, "h8"}};
// The queen mates next to the king on d2, where the knight on e4 protects it.
constexpr ExercisePiece kExercise7Pieces[] = {{bQ, "h6"}, {wK, "d1"}, {bN, "e4"}};
constexpr ExercisePiece kExercise8Pieces[] = {{wQ, "a7"}, {wR, "g1"}, {wK, "d8"}, {bK, "h8"}};
// The knight stands on a3: on b3 it would give check to the black king on c1, and the
// queen's move to g2 would be illegal.
constexpr ExercisePiece kExercise9Pieces[] = {{bQ, "c6"}, {wP, "f4"}, {wN, "a3"}, {bB, "h3"},
                                              {wP, "h2"}, {bK, "c1"}, {wK, "g1"}};
// The knight on a5 protects the queen on b3, and the white pawns on d2 and d4 take two flight
// squares from their own king.
constexpr ExercisePiece kExercise10Pieces[] = {{bQ, "b5"}, {bN, "a5"}, {wP, "d4"}, {wP, "d2"}, {wK, "c3"}, {bK, "d1"}};
constexpr ExercisePiece kExamplePieces[] = {{wQ, "d4"}, {wK, "g1"}, {wP, "h6"}, {bR, "e8"}, {bK, "g8"}};

constexpr SquareName kExercise1Answers[] = {"c1"};
constexpr SquareName kExercise2Answers[] = {"f6"};
constexpr SquareName kExercise3Answers[] = {"g6"};
constexpr SquareName kExercise4Answers[] = {"b4"};
constexpr SquareName kExercise5Answers[] = {"c7"};
constexpr SquareName kExercise6Answers[] = {"f7"};
constexpr SquareName kExercise7Answers[] = {"d2"};
constexpr SquareName kExercise8Answers[] = {"g7"};
constexpr SquareName kExercise9Answers[] = {"g2"};
constexpr SquareName kExercise10Answers[] = {"b3"};
constexpr SquareName kExampleAnswers[] = {"g7"};

Exercise exercise1{kExercise1Pieces, kExercise1Answers}, exercise2{kExercise2Pieces, kExercise2Answers},
    exercise3{kExercise3Pieces, kExercise3Answers}, exercise4{kExercise4Pieces, kExercise4Answers},
    exercise5{kExercise5Pieces, kExercise5Answers}, exercise6{kExercise6Pieces, kExercise6Answers},
    exercise7{kExercise7Pieces, kExercise7Answers}, exercise8{kExercise8Pieces, kExercise8Answers},
    exercise9{kExercise9Pieces, kExercise9Answers}, exercise10{kExercise10Pieces, kExercise10Answers};

constexpr ExercisePiece kTwoRooks[] = {{wK, "e6"}, {wR, "b2"}, {wR, "a5"}, {bK, "e2"}};
constexpr ExercisePiece kRookAndKnight[] = {{wK, "h2"}, {wN, "f3"}, {bK, "f2"}, {bN, "d2"}, {bR, "d4"}};

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// Two mates are played out move by move, and each pause can end the demonstration early. The moves
// are fixed, so they have to match the two starting positions above.
void PresentCheckmate() {
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    DrawExercisePieces(kTwoRooks);
    const auto rank2 = Squares({"c2", "d2", "e2"});
    for (const int16_t s : rank2) MarkSquareNoRefresh(s);
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4cCheckTheKingMustMove));
    Refresh();
    if (WaitEndsDemonstration()) return;
    Slide("e2", "e1");
    ClearPanel();
    // The old line is taken off once the king has stepped to e1; the next marks show the mating
    // position.
    UnmarkAll(rank2);
    if (WaitEndsDemonstration()) return;
    Slide("a5", "a1");
    // The marks from b1 to e1 are the line of the check by the rook now on a1. Those on the second
    // rank show the squares held by the rook on b2.
    MarkAll(Squares({"c2", "d2", "e2", "f2", "g2", "h2", "b1", "c1", "d1", "e1"}));
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4cCheckmateNoSafeSquares));
    RefreshPanel();
    if (WaitEndsDemonstration()) return;

    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    DrawExercisePieces(kRookAndKnight);
    Refresh();
    if (WaitEndsDemonstration()) return;
    // This is a capture: the black knight takes on f3 and checks h2 from there. It also protects
    // h4, so the king on h3 cannot take the rook that mates two moves later.
    Slide("d2", "f3");
    WriteWrappedText(1, InLanguage(kLesson4cCheckTheKingMustMove));
    if (WaitEndsDemonstration()) return;
    ClearPanel();
    Slide("h2", "h3");
    if (WaitEndsDemonstration()) return;
    Slide("d4", "h4");
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4cCheckmateKingCannotTakeTheRook));
    RefreshPanel();
    WaitBlinkingPressAnyKey();
}
}  // namespace

Exercise lesson4cExample{kExamplePieces, kExampleAnswers};
// Entry i must name the side of the first piece of exercise i + 1, since that piece makes the
// mating move. Exercise 1 begins with a black rook, hence Black moves.
const std::array<const LangText*, 10> kLesson4cTitles{
    &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves,
    &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseBlackMoves};
Lesson4cState lesson4c{
    .series = {{{&exercise1}, {&exercise2}, {&exercise3}, {&exercise4}, {&exercise5}, {&exercise6}, {&exercise7},
                {&exercise8}, {&exercise9}, {&exercise10}}},
};

void ResetLesson4c() { ResetSeries(lesson4c.series, lesson4c.score); }

void RunLesson4cCheckmate() {
    if (!OpenWithDemonstration(kLesson4cLabel, kLesson4cTitle, true, PresentCheckmate)) return;
    ShowExercisesHeading(kLesson4cLabel);
    if (CheckMenuRequest()) return;
    // The callback takes no arguments and works on the global series and score, so a reset through
    // ResetLesson4c acts on the same objects the exercises fill.
    RunFinalSeries(lesson4c.series, &kGiveCheckmateShowThePieceAndWhere,
                   [] { RunMoveSeries(lesson4c.series, lesson4c.score, lesson4cExample, kLesson4cTitles); },
                   {.score = &lesson4c.score, .reset = ResetLesson4c, .adviceBelowPass = AdviseRepeatingLesson});
}

std::vector<ProgressRecord> Lesson4cProgress() {
    return {SeriesOf("s", lesson4c.series), ScoreOf("c", lesson4c.score)};
}
