// Lesson 6, defence: no demonstration, two series of defending moves with a help text each.
// First a threatened piece is defended by moving another piece, then by capturing, moving
// or guarding. The first series stays done until the second is done too.
#include "board/board_view.h"
#include "input/input.h"
#include "lessons/framework/series.h"
#include "lessons/l06_defence.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

namespace {
// ---- 6.a: the first piece moves to the first answer square ----
constexpr ExercisePiece kFirstSeriesExercise1Pieces[] = {
    {wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wP, "c2"}, {bP, "a3"}, {bP, "c3"}, {wN, "b4"}, {wP, "e4"},
    {bP, "f4"}, {bP, "a6"}, {bP, "c6"}, {bP, "b7"}, {bP, "d7"}, {bQ, "e7"}, {bK, "f8"}, {wB, "d3"}};
// The d8 queen attacks the d5 bishop down the open d-file, and e3-e4 guards it with a pawn. The e8
// rook then bears on e4, but the bishop covers that pawn in turn.
constexpr ExercisePiece kFirstSeriesExercise2Pieces[] = {{wP, "e3"}, {wK, "f2"}, {wN, "c4"}, {wB, "d5"}, {bP, "b6"},
                                {bK, "f6"}, {bP, "a7"}, {bQ, "d8"}, {bR, "e8"}};
// The c4 knight attacks the b6 bishop. The a5 pawn stands beside it but captures down the board,
// so it gives no cover; the king does, by stepping from a8 to b7.
constexpr ExercisePiece kFirstSeriesExercise3Pieces[] = {
    {bK, "a8"}, {bN, "f8"}, {bQ, "g8"}, {bP, "d7"}, {bP, "f7"}, {bB, "b6"}, {bP, "a5"}, {bP, "c5"}, {wP, "f5"},
    {wN, "c4"}, {wR, "e4"}, {wP, "b3"}, {wP, "a2"}, {wB, "b2"}, {wK, "c1"}, {wQ, "f1"}, {wN, "b5"}};
// The e5 king attacks the d4 rook. The a5 bishop is listed first because it is the one to move:
// through the empty b4 to c3, next to the rook on its diagonal.
constexpr ExercisePiece kFirstSeriesExercise4Pieces[] = {
    {wB, "a5"}, {wK, "f1"}, {wP, "d3"}, {wP, "c4"}, {wR, "d4"}, {wN, "e4"}, {bP, "g4"}, {wB, "b5"},
    {wP, "d5"}, {bK, "e5"}, {bP, "d6"}, {bB, "g6"}, {bP, "c7"}, {bR, "e7"}, {bP, "h7"}, {bN, "e8"}};
// The a5 pawn attacks b6. From d7 the f8 knight guards it, and the c8 bishop covers d7 against the
// d4 rook.
constexpr ExercisePiece kFirstSeriesExercise5Pieces[] = {
    {bN, "f8"}, {bB, "c8"}, {bB, "e7"}, {bP, "f7"}, {bK, "g7"}, {bP, "b6"}, {bP, "g6"}, {bP, "h6"},
    {wP, "a5"}, {wP, "e5"}, {wR, "d4"}, {wK, "e4"}, {wP, "g3"}, {wR, "h1"}, {wP, "b4"}, {wP, "f4"}};
// The d2 queen reaches the a5 rook through c3 and b4, so both squares must stay empty for the
// threat to exist. The pawn's step from b7 to b6 guards the rook.
constexpr ExercisePiece kFirstSeriesExercise6Pieces[] = {
    {bP, "b7"}, {bK, "g8"}, {bN, "e7"}, {bP, "f7"}, {bP, "g7"}, {bB, "a6"}, {wN, "d6"}, {bP, "h6"}, {bR, "a5"},
    {bP, "c5"}, {wP, "d5"}, {bP, "a4"}, {wP, "a3"}, {wP, "g3"}, {wP, "b2"}, {wQ, "d2"}, {wP, "f2"}, {wK, "g2"}};
// The c6 bishop attacks the f3 knight through the empty d5 and e4. One step, e1 to e2, puts the
// queen on a diagonal that touches f3.
constexpr ExercisePiece kFirstSeriesExercise7Pieces[] = {
    {wQ, "e1"}, {wR, "d1"}, {wK, "g1"}, {wR, "b2"}, {wP, "c2"}, {wB, "d2"}, {wP, "f2"}, {wP, "h2"}, {wN, "f3"},
    {wP, "g3"}, {bQ, "h3"}, {wP, "c4"}, {wP, "a5"}, {bP, "e5"}, {bP, "h5"}, {bP, "a6"}, {bB, "c6"}, {bR, "d6"},
    {bP, "g6"}, {bP, "b7"}, {bP, "c7"}, {bK, "c8"}, {bR, "d8"}, {wP, "d3"}, {wP, "e3"}};
// The pawn on f2 is listed twice; drawn twice it is still one pawn.
constexpr ExercisePiece kFirstSeriesExercise8Pieces[] = {{bN, "d5"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {bR, "c2"},
                                                         {wR, "e2"}, {wP, "f2"}, {wP, "h2"}, {wP, "f2"}, {wP, "d3"},
                                                         {wN, "f3"}, {wB, "g3"}, {bP, "d4"}, {bP, "a6"}, {bP, "g6"},
                                                         {bR, "d7"}, {bP, "f7"}, {bP, "h7"}, {bK, "g8"}, {bB, "g7"}};

// The move is read from two places: the piece listed first in the position and the square here. In
// exercise 1 the f1 rook goes to b1 and guards the b4 knight up the open b-file against the e7
// queen. Reordering a position's pieces would therefore change which piece has to move.
constexpr SquareName kFirstSeriesExercise1Answers[] = {"b1"};
constexpr SquareName kFirstSeriesExercise2Answers[] = {"e4"};
constexpr SquareName kFirstSeriesExercise3Answers[] = {"b7"};
constexpr SquareName kFirstSeriesExercise4Answers[] = {"c3"};
constexpr SquareName kFirstSeriesExercise5Answers[] = {"d7"};
constexpr SquareName kFirstSeriesExercise6Answers[] = {"b6"};
constexpr SquareName kFirstSeriesExercise7Answers[] = {"e2"};
// From b4 the d5 knight guards the c2 rook, which the e2 rook attacks across the empty d2.
constexpr SquareName kFirstSeriesExercise8Answers[] = {"b4"};

// Each exercise pairs a position with the answer of the same number; a mismatch would still
// compile, since the arrays share their element types.
Exercise firstSeriesExercise1{kFirstSeriesExercise1Pieces, kFirstSeriesExercise1Answers},
    firstSeriesExercise2{kFirstSeriesExercise2Pieces, kFirstSeriesExercise2Answers},
    firstSeriesExercise3{kFirstSeriesExercise3Pieces, kFirstSeriesExercise3Answers},
    firstSeriesExercise4{kFirstSeriesExercise4Pieces, kFirstSeriesExercise4Answers},
    firstSeriesExercise5{kFirstSeriesExercise5Pieces, kFirstSeriesExercise5Answers},
    firstSeriesExercise6{kFirstSeriesExercise6Pieces, kFirstSeriesExercise6Answers},
    firstSeriesExercise7{kFirstSeriesExercise7Pieces, kFirstSeriesExercise7Answers},
    firstSeriesExercise8{kFirstSeriesExercise8Pieces, kFirstSeriesExercise8Answers};

// ---- 6.b ----
constexpr ExercisePiece kSecondSeriesExercise1Pieces[] = {{wR, "f2"}, {wB, "f1"}, {bR, "f7"}, {bR, "f8"}};
// A pawn attacks the c6 bishop, so the king's guard from d7 is not enough, and taking on b5 loses
// the bishop to the c4 pawn. From b7 it still covers the e4 knight through c6 and d5.
constexpr ExercisePiece kSecondSeriesExercise2Pieces[] = {{bB, "c6"}, {wR, "g1"}, {wK, "h2"}, {wP, "c4"}, {bN, "e4"},
                                {wP, "b5"}, {bP, "c5"}, {bK, "d7"}, {bR, "a8"}};
// The two bishops face each other along d2-c3-b4-a5. Taking on a5 is a trade, because the b7
// knight can recapture.
constexpr ExercisePiece kSecondSeriesExercise3Pieces[] = {{wB, "d2"}, {bR, "g1"}, {wP, "f4"}, {bB, "a5"},
                                {wN, "g5"}, {wR, "g6"}, {bN, "b7"}, {bR, "e8"}};
// The b5 bishop attacks the queen and is itself guarded by the c3 knight. Of the squares the queen
// can reach, only g6 is out of White's range: d6 and b6 fall to the c5 pawn, e6 to the e5 rook, f6
// and h6 to the g5 bishop.
constexpr ExercisePiece kSecondSeriesExercise4Pieces[] = {{bQ, "c6"}, {wN, "c3"}, {bP, "f3"}, {wP, "d4"},
                                                          {wB, "b5"}, {wP, "c5"}, {wR, "e5"}, {wB, "g5"},
                                                          {bB, "b7"}, {bP, "c7"}, {wR, "h5"}};
// The knights on c4 and c1 share the c-file with the c8 rook. If the front one leaves, the rook
// takes the other, so the b2 pawn guards c4 from b3 instead.
constexpr ExercisePiece kSecondSeriesExercise5Pieces[] = {{wP, "b2"}, {wN, "c1"}, {wP, "d2"}, {wR, "f2"},
                                {wP, "f3"}, {wN, "c4"}, {bB, "g5"}, {bR, "c8"}};
// The e5 rook attacks the queen, which is also the d2 bishop's guard against the c2 queen. On c3
// it leaves the e-file, still guards d2 and is itself covered by that bishop.
constexpr ExercisePiece kSecondSeriesExercise6Pieces[] = {{wQ, "e3"}, {bQ, "c2"}, {wB, "d2"}, {wP, "e2"},
                                                          {wP, "f2"}, {wB, "f3"}, {bR, "e5"}, {bB, "f5"},
                                                          {bP, "f6"}, {bP, "g5"}, {bR, "a4"}};

constexpr SquareName kSecondSeriesExercise1Answers[] = {"f7"};
constexpr SquareName kSecondSeriesExercise2Answers[] = {"b7"};
constexpr SquareName kSecondSeriesExercise3Answers[] = {"a5"};
constexpr SquareName kSecondSeriesExercise4Answers[] = {"g6"};
constexpr SquareName kSecondSeriesExercise5Answers[] = {"b3"};
constexpr SquareName kSecondSeriesExercise6Answers[] = {"c3"};

Exercise secondSeriesExercise1{kSecondSeriesExercise1Pieces, kSecondSeriesExercise1Answers},
    secondSeriesExercise2{kSecondSeriesExercise2Pieces, kSecondSeriesExercise2Answers},
    secondSeriesExercise3{kSecondSeriesExercise3Pieces, kSecondSeriesExercise3Answers},
    secondSeriesExercise4{kSecondSeriesExercise4Pieces, kSecondSeriesExercise4Answers},
    secondSeriesExercise5{kSecondSeriesExercise5Pieces, kSecondSeriesExercise5Answers},
    secondSeriesExercise6{kSecondSeriesExercise6Pieces, kSecondSeriesExercise6Answers};

}  // namespace

// Entry i belongs to exercise i of the series, and its side must match the colour of that
// position's first piece: the third position starts with a black king, so the third title gives
// Black the move.
const std::array<const LangText*, 8> kLesson6FirstTitles{
    &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves,
    &kExerciseBlackMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves};
const std::array<const LangText*, 8> kLesson6FirstHelps{
    &kLesson6HelpKnightOpenToAttack, &kLesson6HelpBishopOpenToAttack,  &kLesson6HelpBishopWithTheKing,
    &kLesson6HelpRookWithTheBishop,  &kLesson6HelpPawnB6OnlyTheKnight, &kLesson6HelpRookOnlyThePawn,
    &kLesson6HelpKnightOnlyTheQueen, &kLesson6HelpRookOnlyTheKnight};
// Only the exercise pointers are set here; the scores keep their empty defaults. The order of the
// entries ties them to the title and help tables, so the three must be reordered together.
Lesson6State lesson6{
    .first = {{{&firstSeriesExercise1}, {&firstSeriesExercise2}, {&firstSeriesExercise3}, {&firstSeriesExercise4},
               {&firstSeriesExercise5}, {&firstSeriesExercise6}, {&firstSeriesExercise7}, {&firstSeriesExercise8}}},
    .second = {{{&secondSeriesExercise1}, {&secondSeriesExercise2}, {&secondSeriesExercise3}, {&secondSeriesExercise4},
                {&secondSeriesExercise5}, {&secondSeriesExercise6}}},
};

const std::array<const LangText*, 6> kLesson6SecondTitles{&kExerciseWhiteMoves, &kExerciseBlackMoves,
                                                          &kExerciseWhiteMoves, &kExerciseBlackMoves,
                                                          &kExerciseWhiteMoves, &kExerciseWhiteMoves};
const std::array<const LangText*, 6> kLesson6SecondHelps{
    &kLesson6HelpIfTheRookMoves,      &kLesson6HelpPawnDefendedByAPawn,
    &kLesson6HelpBishopMustCapture,   &kLesson6HelpBishopDefendedOneFreeSquare,
    &kLesson6HelpKnightC1WillBeTaken, &kLesson6HelpQueenCannotMoveAway};

// Both halves are cleared together because a finished first series is skipped on entry: clearing
// only the second would make the next round start at 6.b.
void ResetLesson6() {
    ResetSeries(lesson6.first, lesson6.firstScore);
    ResetSeries(lesson6.second, lesson6.secondScore);
}

void RunLesson6Defence() {
    if (!OpenLessonOnTitle(kLesson6Label, kLesson6Title)) return;
    ShowExercisesHeading(kLesson6Label);
    ClearPanel();
    if (CheckMenuRequest()) return;

    // The search starts at index 0. When it finds nothing open, the whole block is passed over,
    // including its closing score, and the lesson resumes at 6.b.
    if (NextOpenExercise(lesson6.first, 0) != kNoneLeft) {
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kLesson6DefendByMovingAnotherPiece));
        RunMoveSeriesWithHelpTexts(lesson6.first, lesson6.firstScore, kLesson6FirstTitles, kLesson6FirstHelps);
        // A false result leaves before 6.b without a reset, so the answers given so far stay in
        // lesson6 for the next visit.
        if (!EndSeries({.score = &lesson6.firstScore, .lessonGoesOn = true})) return;
    }

    // ResetLesson6 is handed over as a callback, not called here. This is the only place in the
    // routine where the reset comes into play, and it covers both series, not just the final one.
    RunFinalSeries(lesson6.second, &kLesson6DefendByCapturingMovingOrDefending,
                   [] {
                       RunMoveSeriesWithHelpTexts(lesson6.second, lesson6.secondScore, kLesson6SecondTitles,
                                                  kLesson6SecondHelps);
                   },
                   {.score = &lesson6.secondScore, .reset = ResetLesson6});
}

// The s names carry the series and the c names their scores, with the digit telling the half; each
// name has to stay with its own field.
std::vector<ProgressRecord> Lesson6Progress() {
    return {SeriesOf("s1", lesson6.first), SeriesOf("s2", lesson6.second), ScoreOf("c1", lesson6.firstScore),
            ScoreOf("c2", lesson6.secondScore)};
}
