// Lesson 8, "CHECKMATES": ten mates in one, six positions in which the user shows the square
// where a white queen mates, and eight more mates in one. The three series share one score.
#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/series.h"
#include "lessons/l08_checkmates.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

namespace {
// First and third series: the first piece mates by moving to the first answer square.
constexpr ExercisePiece kFirstSeriesExercise1Pieces[] = {{wR, "e1"}, {wK, "a2"}, {wP, "b3"}, {bP, "f7"},
                                                         {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
// The queen mates from b2 right beside the king because the rook on h2 covers her along the empty
// second rank; she herself covers a2 and b1.
constexpr ExercisePiece kFirstSeriesExercise2Pieces[] = {{bQ, "b8"}, {bK, "c4"}, {bR, "h2"}, {wK, "a1"}};
// Both rooks are white, so their order in the list matters: the one on c3 must come first. It
// checks on c8 while the other, on b7, keeps the king off g7 and h7.
constexpr ExercisePiece kFirstSeriesExercise3Pieces[] = {{wR, "c3"}, {wR, "b7"}, {wK, "h1"}, {bK, "h8"}};
// The long diagonal from a8 to g2 is empty. The knight on h4 covers g2, and the queen covers f1,
// h1, f2 and h2.
constexpr ExercisePiece kFirstSeriesExercise4Pieces[] = {{bQ, "a8"}, {bK, "d3"}, {bN, "h4"}, {wK, "g1"}};
// The queen takes the pawn on g7. As she leaves d4 she opens the diagonal for the bishop on c3,
// which then covers her; the king's own men block f8, f7 and h7.
constexpr ExercisePiece kFirstSeriesExercise5Pieces[] = {{wQ, "d4"}, {bR, "b8"}, {bR, "f8"}, {bK, "g8"}, {bP, "f7"},
                                                         {bP, "g7"}, {bP, "h7"}, {wB, "c3"}, {wP, "g3"}, {wP, "f2"},
                                                         {wB, "g2"}, {wP, "h2"}, {wR, "a1"}, {wK, "h1"}};
// The knight on f6 covers g8, so the king cannot take the rook, and the rook still covers g7 down
// the file.
constexpr ExercisePiece kFirstSeriesExercise6Pieces[] = {{wR, "g1"}, {wK, "e6"}, {wN, "f6"}, {bK, "h8"}, {bP, "h7"}};
// The way through c5, d4 and e3 is free, and on f2 the queen is covered by her own king on f3. No
// white piece can take there: the pawn on c2 closes the second rank.
constexpr ExercisePiece kFirstSeriesExercise7Pieces[] = {{bQ, "b6"}, {bR, "f6"}, {wQ, "a3"}, {wP, "b3"},
                                                         {bK, "f3"}, {wP, "c2"}, {wK, "f1"}};
// The square matters here: on b7 or c7 the queen on c8 could take the white queen, but she cannot
// reach a7. The king on b6 covers a7 and helps to close b7 and c7.
constexpr ExercisePiece kFirstSeriesExercise8Pieces[] = {{wQ, "h7"}, {bK, "b8"}, {bQ, "c8"}, {wK, "b6"},
                                {bP, "e5"}, {wP, "c4"}, {wN, "b3"}, {bB, "c3"}};
// A pawn gives mate: from b7 it attacks a8, and the pawn on a6 covers it. The black king's own
// knight and pawn fill b8 and a7.
constexpr ExercisePiece kFirstSeriesExercise9Pieces[] = {{wP, "b6"}, {bK, "a8"}, {bN, "b8"}, {bR, "d8"}, {bP, "a7"},
                                {wP, "a6"}, {wK, "a5"}, {bQ, "g4"}, {wQ, "a2"}};
// The rook runs along the empty first rank and takes on b1. The bishop on g6 covers that square
// through f5, e4, d3 and c2, and the rook itself covers b2.
constexpr ExercisePiece kFirstSeriesExercise10Pieces[] = {{bR, "g1"}, {wR, "g8"}, {bP, "f7"}, {bP, "a6"}, {bK, "d6"},
                                                          {bP, "e6"}, {bB, "g6"}, {wP, "b3"}, {wP, "e3"}, {wP, "a2"},
                                                          {wP, "f2"}, {wK, "a1"}, {wR, "b1"}};

// Second series: the position without the queen; a white queen on the first answer mates.
constexpr ExercisePiece kSecondSeriesExercise1Pieces[] = {{bR, "b8"}, {bR, "h6"}, {bK, "h4"}, {wP, "h2"}, {wK, "f3"}};
// The knight on b8 covers d7, so the king cannot take the queen there, while she covers c8, e8 and
// e7. Black's bishop fills the last square, c7.
constexpr ExercisePiece kSecondSeriesExercise2Pieces[] = {{wN, "b8"}, {bK, "d8"}, {bR, "f8"},
                                                          {bB, "c7"}, {wK, "g6"}, {wR, "h1"}};
// The rook on f7 covers the queen on f8 and also keeps the king off g7 and h7. No black piece can
// step between on g8.
constexpr ExercisePiece kSecondSeriesExercise3Pieces[] = {{wN, "d8"}, {bK, "h8"}, {wR, "f7"}, {bB, "e5"},
                                                          {bB, "e4"}, {wK, "b4"}, {bN, "c7"}};
// The bishop on h1 covers a8 along the whole diagonal, so no man may be added on it. The queen
// takes a7, b7 and c8 from the king, and the pawn on c7 blocks the rest.
constexpr ExercisePiece kSecondSeriesExercise4Pieces[] = {{bK, "b8"}, {bP, "c7"}, {bB, "a6"},
                                                          {bR, "b6"}, {wK, "d4"}, {wB, "h1"}};
constexpr ExercisePiece kSecondSeriesExercise5Pieces[] = {{wK, "c6"}, {bK, "a8"}};
// The pawn on c4 covers both d5 and b5. The rooks hold the seventh rank and the b-file, and the
// one on h7 covers the one on b7, so the king cannot escape by taking it.
constexpr ExercisePiece kSecondSeriesExercise6Pieces[] = {{bN, "a8"}, {wR, "b7"}, {wR, "h7"}, {bK, "c6"},
                                                          {wP, "c4"}, {bR, "b2"}, {wK, "e1"}};

// From here on the first piece is the one that moves again. The pawn on g6 covers the queen on f7,
// and she attacks e8, f8, e6, f6 and, through the king's square, d7.
constexpr ExercisePiece kThirdSeriesExercise1Pieces[] = {{wQ, "f2"}, {wK, "a2"}, {wR, "d1"}, {wP, "a3"}, {wP, "b3"},
                                                         {bP, "e5"}, {bN, "a6"}, {bP, "b6"}, {bP, "d6"}, {wP, "g6"},
                                                         {bR, "c7"}, {bK, "e7"}, {bR, "d8"}};
// The rook checks up the empty a-file. The bishop on g3 looks through f4, e5, d6 and c7 at b8, the
// pawn on b7 blocks its own king, and no black piece can step in between.
constexpr ExercisePiece kThirdSeriesExercise2Pieces[] = {
    {wR, "c1"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {wB, "g3"}, {wP, "c4"},
    {bP, "d4"}, {wP, "e4"}, {bP, "c5"}, {bP, "b7"}, {bN, "d7"}, {bP, "f7"}, {bK, "a8"}, {bR, "d8"}, {bR, "e8"}};
// The knight on g5 stands twice in the list, as the position was written down: drawn twice,
// it shows one knight.
constexpr ExercisePiece kThirdSeriesExercise3Pieces[] = {
    {bN, "g5"}, {wR, "e1"}, {wK, "g1"}, {wR, "h1"}, {wP, "a2"}, {bP, "e2"}, {wP, "f2"},
    {wN, "h2"}, {wP, "b3"}, {bP, "f3"}, {wP, "g3"}, {bP, "b4"}, {wB, "e4"}, {wP, "h4"},
    {bP, "a5"}, {bB, "f5"}, {bN, "g5"}, {bP, "e6"}, {bP, "g7"}, {bP, "h7"}, {bK, "e8"}};
// Leaving e6, the bishop opens the diagonal on which the queen on f7 covers it at a2. The other
// bishop, on g7, takes a1 and b2 from the king.
constexpr ExercisePiece kThirdSeriesExercise4Pieces[] = {
    {bB, "e6"}, {wK, "b1"}, {wB, "c1"}, {wR, "d1"}, {wR, "h1"}, {wP, "c2"}, {wQ, "e2"}, {wB, "g2"},
    {wN, "f3"}, {wP, "g3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {bP, "f5"}, {bP, "h6"},
    {bP, "a7"}, {bP, "b7"}, {bP, "c7"}, {bQ, "f7"}, {bB, "g7"}, {bK, "c8"}, {bR, "d8"}, {bR, "h8"}};
// The knight checks from h6, where no black man can take it. The bishop on b2 covers g7 and h8,
// and Black's own men fill the remaining squares.
constexpr ExercisePiece kThirdSeriesExercise5Pieces[] = {
    {wN, "f5"}, {wK, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"}, {wP, "g3"}, {wB, "h3"}, {wP, "b4"},
    {bP, "a5"}, {bP, "g5"}, {bP, "b7"}, {bP, "c7"}, {bP, "f7"}, {bP, "h7"}, {bR, "e8"}, {bR, "f8"}, {bK, "g8"}};
// The pawn on g3 covers the rook on h4. The bishop on f6 looks towards h4 but is shut off by its
// own knight on g5; even if the knight moves, the check remains.
constexpr ExercisePiece kThirdSeriesExercise6Pieces[] = {{wR, "e4"}, {wK, "g2"}, {wP, "f2"}, {wR, "d5"},
                                                         {bP, "f5"}, {bN, "g5"}, {bK, "h5"}, {bR, "a6"},
                                                         {bB, "f6"}, {bP, "g6"}, {wN, "f7"}, {wP, "g3"}};
// The bishop takes on f7, where the knight on g5 covers it. The king still has its own men on
// every other neighbouring square.
constexpr ExercisePiece kThirdSeriesExercise7Pieces[] = {
    {wB, "c4"}, {wR, "a1"}, {wN, "b1"}, {wQ, "d1"}, {wK, "e1"}, {wR, "h1"}, {wP, "a2"}, {wP, "b2"},
    {wP, "c2"}, {wP, "d2"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {wP, "e4"}, {bP, "c5"}, {wB, "c1"},
    {wN, "g5"}, {bP, "a6"}, {bN, "c6"}, {bN, "f6"}, {bP, "b7"}, {bP, "d7"}, {bP, "e7"}, {bP, "f7"},
    {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bB, "c8"}, {bQ, "d8"}, {bK, "e8"}, {bB, "f8"}, {bR, "h8"}};
// The pawn steps to g2 and attacks f1. The pawn on f3 covers g2 and e2, the knight on h3 covers g1
// and f2, and the white king's own rook stands on e1.
constexpr ExercisePiece kThirdSeriesExercise8Pieces[] = {{bP, "g3"}, {wR, "e1"}, {wK, "f1"}, {wP, "a2"}, {bR, "b2"},
                                                         {wB, "b3"}, {bP, "f3"}, {wB, "d4"}, {bN, "h3"}, {wP, "b5"},
                                                         {bP, "d6"}, {bP, "c7"}, {bK, "d7"}};

// The king on g8 is shut in by its own pawns on f7, g7 and h7, and a rook on e8 attacks both f8
// and h8.
constexpr SquareName kFirstSeriesExercise1Answers[] = {"e8"};
constexpr SquareName kFirstSeriesExercise2Answers[] = {"b2"};
constexpr SquareName kFirstSeriesExercise3Answers[] = {"c8"};
constexpr SquareName kFirstSeriesExercise4Answers[] = {"g2"};
constexpr SquareName kFirstSeriesExercise5Answers[] = {"g7"};
constexpr SquareName kFirstSeriesExercise6Answers[] = {"g8"};
constexpr SquareName kFirstSeriesExercise7Answers[] = {"f2"};
constexpr SquareName kFirstSeriesExercise8Answers[] = {"a7"};
constexpr SquareName kFirstSeriesExercise9Answers[] = {"b7"};
constexpr SquareName kFirstSeriesExercise10Answers[] = {"b1"};
// For this series the answer is where the new queen is put, so the square must be empty in the
// position. Here the king on f3 covers g4, and the queen covers g5, h5 and h3.
constexpr SquareName kSecondSeriesExercise1Answers[] = {"g4"};
constexpr SquareName kSecondSeriesExercise2Answers[] = {"d7"};
constexpr SquareName kSecondSeriesExercise3Answers[] = {"f8"};
constexpr SquareName kSecondSeriesExercise4Answers[] = {"a8"};
constexpr SquareName kSecondSeriesExercise5Answers[] = {"b7"};
constexpr SquareName kSecondSeriesExercise6Answers[] = {"d5"};
constexpr SquareName kThirdSeriesExercise1Answers[] = {"f7"};
constexpr SquareName kThirdSeriesExercise2Answers[] = {"a1"};
// From h3 the knight attacks g1. The pawns on e2 and f3 cover f1 and g2, and White's own men fill
// f2, h1 and h2.
constexpr SquareName kThirdSeriesExercise3Answers[] = {"h3"};
constexpr SquareName kThirdSeriesExercise4Answers[] = {"a2"};
constexpr SquareName kThirdSeriesExercise5Answers[] = {"h6"};
constexpr SquareName kThirdSeriesExercise6Answers[] = {"h4"};
constexpr SquareName kThirdSeriesExercise7Answers[] = {"f7"};
constexpr SquareName kThirdSeriesExercise8Answers[] = {"g2"};

// The unnamed namespace keeps these names apart from the equally named objects of lesson 7, which
// hold other positions. The state below refers to them by address.
Exercise firstSeriesExercise1{kFirstSeriesExercise1Pieces, kFirstSeriesExercise1Answers},
    firstSeriesExercise2{kFirstSeriesExercise2Pieces, kFirstSeriesExercise2Answers},
    firstSeriesExercise3{kFirstSeriesExercise3Pieces, kFirstSeriesExercise3Answers},
    firstSeriesExercise4{kFirstSeriesExercise4Pieces, kFirstSeriesExercise4Answers},
    firstSeriesExercise5{kFirstSeriesExercise5Pieces, kFirstSeriesExercise5Answers},
    firstSeriesExercise6{kFirstSeriesExercise6Pieces, kFirstSeriesExercise6Answers},
    firstSeriesExercise7{kFirstSeriesExercise7Pieces, kFirstSeriesExercise7Answers},
    firstSeriesExercise8{kFirstSeriesExercise8Pieces, kFirstSeriesExercise8Answers},
    firstSeriesExercise9{kFirstSeriesExercise9Pieces, kFirstSeriesExercise9Answers},
    firstSeriesExercise10{kFirstSeriesExercise10Pieces, kFirstSeriesExercise10Answers};
Exercise secondSeriesExercise1{kSecondSeriesExercise1Pieces, kSecondSeriesExercise1Answers},
    secondSeriesExercise2{kSecondSeriesExercise2Pieces, kSecondSeriesExercise2Answers},
    secondSeriesExercise3{kSecondSeriesExercise3Pieces, kSecondSeriesExercise3Answers},
    secondSeriesExercise4{kSecondSeriesExercise4Pieces, kSecondSeriesExercise4Answers},
    secondSeriesExercise5{kSecondSeriesExercise5Pieces, kSecondSeriesExercise5Answers},
    secondSeriesExercise6{kSecondSeriesExercise6Pieces, kSecondSeriesExercise6Answers};
Exercise thirdSeriesExercise1{kThirdSeriesExercise1Pieces, kThirdSeriesExercise1Answers},
    thirdSeriesExercise2{kThirdSeriesExercise2Pieces, kThirdSeriesExercise2Answers},
    thirdSeriesExercise3{kThirdSeriesExercise3Pieces, kThirdSeriesExercise3Answers},
    thirdSeriesExercise4{kThirdSeriesExercise4Pieces, kThirdSeriesExercise4Answers},
    thirdSeriesExercise5{kThirdSeriesExercise5Pieces, kThirdSeriesExercise5Answers},
    thirdSeriesExercise6{kThirdSeriesExercise6Pieces, kThirdSeriesExercise6Answers},
    thirdSeriesExercise7{kThirdSeriesExercise7Pieces, kThirdSeriesExercise7Answers},
    thirdSeriesExercise8{kThirdSeriesExercise8Pieces, kThirdSeriesExercise8Answers};

}  // namespace

// The colour follows the first piece of each position: exercise 2 starts with the black queen, so
// Black moves. Changing the order of a series means changing titles, help texts and entries alike.
const std::array<const LangText*, 10> kLesson8FirstTitles{
    &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves,
    &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves};
const std::array<const LangText*, 10> kLesson8FirstHelps{&kLesson8HelpKingOnlyToF8AndH8,
                                                         &kLesson8HelpQueenProtectedByTheRook,
                                                         &kLesson8HelpKingOnlyToG8,
                                                         &kLesson8HelpQueenProtectedByTheKnight,
                                                         &kLesson8HelpQueenProtectedByTheBishop,
                                                         &kLesson8HelpRookProtectedByTheKnight,
                                                         &kLesson8HelpQueenProtectedByTheKing,
                                                         &kLesson8HelpQueenProtectedByTheKing,
                                                         &kLesson8HelpPawnProtectedByAPawn,
                                                         &kLesson8HelpCheckmateWhileCapturing};
// The second series has help texts but no titles, since it is a white queen that is placed every
// time. Each text fits the king's free squares of its own position: in exercise 5 the king on a8
// could go to a7 or b8.
const std::array<const LangText*, 6> kLesson8SecondHelps{
    &kLesson8QueenHelpKingOnlyToG5H3H5, &kLesson8QueenHelpKingOnlyToC8E7E8, &kLesson8QueenHelpKingOnlyToG8,
    &kLesson8QueenHelpKingOnlyToA7C8,   &kLesson8QueenHelpKingOnlyToA7B8,   &kLesson8QueenHelpKingOnlyToC5D6};
const std::array<const LangText*, 8> kLesson8ThirdTitles{
    &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseBlackMoves,
    &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves};
const std::array<const LangText*, 8> kLesson8ThirdHelps{
    &kLesson8HelpQueenProtectedByThePawn,    &kLesson8HelpBishopBlocksTheEscape,  &kLesson8HelpKingTrappedNotChecked,
    &kLesson8HelpKingTrappedNotChecked,      &kLesson8HelpKingTrappedNotChecked,  &kLesson8HelpKingTrappedNotChecked,
    &kLesson8HelpBishopProtectedByTheKnight, &kLesson8HelpEvenThePawnCanCheckmate};
// The score is not listed and starts from its default. An entry's index also selects its title and
// help text, so the lists must stay in step.
Lesson8State lesson8{
    .first = {{{&firstSeriesExercise1}, {&firstSeriesExercise2}, {&firstSeriesExercise3}, {&firstSeriesExercise4},
               {&firstSeriesExercise5}, {&firstSeriesExercise6}, {&firstSeriesExercise7}, {&firstSeriesExercise8},
               {&firstSeriesExercise9}, {&firstSeriesExercise10}}},
    .second = {{{&secondSeriesExercise1}, {&secondSeriesExercise2}, {&secondSeriesExercise3}, {&secondSeriesExercise4},
                {&secondSeriesExercise5}, {&secondSeriesExercise6}}},
    .third = {{{&thirdSeriesExercise1}, {&thirdSeriesExercise2}, {&thirdSeriesExercise3}, {&thirdSeriesExercise4},
               {&thirdSeriesExercise5}, {&thirdSeriesExercise6}, {&thirdSeriesExercise7}, {&thirdSeriesExercise8}}},
};

// The one score is cleared with each series, so the three calls belong together: resetting a
// single series would also wipe out the points earned in the other two.
void ResetLesson8() {
    ResetSeries(lesson8.first, lesson8.score);
    ResetSeries(lesson8.second, lesson8.score);
    ResetSeries(lesson8.third, lesson8.score);
}

// Points add up in one score across the three series, so the result shown after the second
// includes the first. Any step that reports the user is leaving ends the function there, and the
// entries keep what has been done.
void RunLesson8Checkmates() {
    if (!OpenLessonOnTitle(kLesson8Label, kLesson8Title)) return;
    ShowExercisesHeading(kLesson8Label);
    if (CheckMenuRequest()) return;

    // A series finished on an earlier visit is skipped without the score.
    if (NextOpenExercise(lesson8.first, 0) != -1) {
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kGiveCheckmateShowThePieceAndWhere));
        RefreshPanel();
        RunMoveSeriesWithHelpTexts(lesson8.first, lesson8.score, kLesson8FirstTitles, kLesson8FirstHelps);
        if (!EndSeries({.score = &lesson8.score, .lessonGoesOn = true})) return;
    }
    if (NextOpenExercise(lesson8.second, 0) != -1) {
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(1, InLanguage(kLesson8WhereToPutTheQueen));
        RefreshPanel();
        // Runs the pointing series, which takes no titles, but counts into the same score as the
        // move series before and after it.
        RunPointSeries(lesson8.second, lesson8.score, kLesson8SecondHelps);
        if (!EndSeries({.score = &lesson8.score, .clearBoard = false, .lessonGoesOn = true})) return;
    }

    // Unlike the first two, the last series has no test here for open exercises. It also brings
    // the reset for the whole lesson, which must cover all three series because they share the
    // score.
    RunFinalSeries(
        lesson8.third, &kGiveCheckmateShowThePieceAndWhere,
        [] { RunMoveSeriesWithHelpTexts(lesson8.third, lesson8.score, kLesson8ThirdTitles, kLesson8ThirdHelps); },
        {.score = &lesson8.score, .reset = ResetLesson8, .clearBoard = false});
}

// Three series but a single score record, matching the shared score; the keys must stay distinct
// within the list.
std::vector<ProgressRecord> Lesson8Progress() {
    return {SeriesOf("s1", lesson8.first), SeriesOf("s2", lesson8.second), SeriesOf("s3", lesson8.third),
            ScoreOf("c", lesson8.score)};
}
