// Lesson 3.a, capturing: ten scored exercises in which the user marks every enemy piece the
// lit piece can capture in one move. The opening screen shared with 3.b lives here too.
#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/l03_capturing_en_passant.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

namespace {
// Pieces: the first is lit and does the capturing.
constexpr ExercisePiece kExercise1Pieces[] = {{wB, "e3"}, {wN, "g5"}, {bR, "c1"}, {bN, "e7"}, {bP, "b7"}};
// Of the knight's squares from b3, a1 and d2 hold white pieces and d4 a black one, so two captures
// remain. The queen on b5 and the pawn on b4 are close by but not a knight's move away.
constexpr ExercisePiece kExercise2Pieces[] = {{bN, "b3"}, {wQ, "b5"}, {wP, "b4"}, {wR, "d2"}, {wN, "a1"}, {bB, "d4"}};
// The black king on f6 shields the bishop on f7 from the rook, which leaves the queen at the far
// end of the third rank.
constexpr ExercisePiece kExercise3Pieces[] = {{bR, "f3"}, {wQ, "a3"}, {wN, "d1"}, {wB, "f7"}, {bK, "f6"}};
constexpr ExercisePiece kExercise4Pieces[] = {{wQ, "d3"}, {wK, "b5"}, {wN, "d7"}, {bR, "d8"}, {bR, "f2"},
                            {bB, "c2"}, {bN, "a6"}, {bN, "h7"}, {bP, "h3"}};
constexpr ExercisePiece kExercise5Pieces[] = {{bK, "f4"}, {wR, "e3"}, {wP, "h2"}, {bB, "g4"}};
constexpr ExercisePiece kExercise6Pieces[] = {{wN, "g6"}, {wQ, "a4"}, {bQ, "h8"}, {bN, "g7"},
                                              {bB, "e7"}, {bB, "f5"}, {bR, "d5"}};
// The knight on d3 stands straight ahead of the pawn, which blocks it but cannot be taken; the
// bishop on c3 is white. That leaves e3.
constexpr ExercisePiece kExercise7Pieces[] = {{wP, "d2"}, {wB, "c3"}, {bN, "d3"}, {bP, "e3"}};
constexpr ExercisePiece kExercise8Pieces[] = {{bB, "e6"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"},
                            {wN, "h1"}, {wR, "g8"}, {bK, "b3"}, {bQ, "h8"}};
// This is the position of exercise 8 without the bishop on e6, now asked for the queen on h8. A
// change to one of the two positions does not carry over to the other.
constexpr ExercisePiece kExercise9Pieces[] = {{bQ, "h8"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"},
                                              {wN, "h1"}, {wR, "g8"}, {bK, "b3"}};
constexpr ExercisePiece kExercise10Pieces[] = {{bP, "f4"}, {wQ, "g3"}, {wB, "g4"}, {wP, "e3"}, {wN, "f3"}, {bN, "e4"}};

// The pieces that may be captured.
constexpr SquareName kExercise1Answers[] = {"c1"};
constexpr SquareName kExercise2Answers[] = {"a1", "d2"};
constexpr SquareName kExercise3Answers[] = {"a3"};
// The queen's own pieces hide two targets: the knight on d7 covers the rook on d8, and the king on
// b5 covers the knight on a6. The rook on f2 lies on none of the queen's lines.
constexpr SquareName kExercise4Answers[] = {"h3", "h7", "c2"};
constexpr SquareName kExercise5Answers[] = {"e3"};
constexpr SquareName kExercise6Answers[] = {"h8", "e7"};
constexpr SquareName kExercise7Answers[] = {"e3"};
// The bishop runs over f7 to the rook on g8. The queen on e5 is next to it but on the same file,
// and on the other diagonal the black king on b3 ends the way.
constexpr SquareName kExercise8Answers[] = {"g8"};
constexpr SquareName kExercise9Answers[] = {"h1", "g8", "e5"};
// A pawn takes diagonally forward, which for black is down the board: from f4 that gives e3 and
// g3. The bishop beside it and the knight in front of it are out of reach.
constexpr SquareName kExercise10Answers[] = {"e3", "g3"};

// The order of these pairs matters: each answer list fits its own position and no check here would
// notice a swap.
Exercise exercise1{kExercise1Pieces, kExercise1Answers}, exercise2{kExercise2Pieces, kExercise2Answers},
    exercise3{kExercise3Pieces, kExercise3Answers}, exercise4{kExercise4Pieces, kExercise4Answers},
    exercise5{kExercise5Pieces, kExercise5Answers}, exercise6{kExercise6Pieces, kExercise6Answers},
    exercise7{kExercise7Pieces, kExercise7Answers}, exercise8{kExercise8Pieces, kExercise8Answers},
    exercise9{kExercise9Pieces, kExercise9Answers}, exercise10{kExercise10Pieces, kExercise10Answers};

// The help diagrams: the same worked examples as the help of lessons 2b-2g, one white piece
// on d4 with every square it reaches.
constexpr ExercisePiece kKingD4[] = {{wK, "d4"}};
constexpr ExercisePiece kRookD4[] = {{wR, "d4"}};
constexpr ExercisePiece kBishopD4[] = {{wB, "d4"}};
constexpr ExercisePiece kQueenD4[] = {{wQ, "d4"}};
constexpr ExercisePiece kKnightD4[] = {{wN, "d4"}};
constexpr ExercisePiece kPawnD4[] = {{wP, "d4"}};
constexpr SquareName kKingReach[] = {"c3", "d3", "e3", "c5", "d5", "e5", "c4", "e4"};
constexpr SquareName kRookReach[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4",
                                   "d1", "d2", "d3", "d5", "d6", "d7", "d8"};
constexpr SquareName kBishopReach[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8",
                                     "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr SquareName kQueenReach[] = {"a4", "b4", "c4", "e4", "f4", "g4", "h4", "d1", "d2", "d3", "d5",
                                    "d6", "d7", "d8", "a1", "b2", "c3", "e5", "f6", "g7", "h8", "a7",
                                    "b6", "c5", "e3", "f2", "g1"};
constexpr SquareName kKnightReach[] = {"c6", "e6", "f5", "f3", "e2", "c2", "b3", "b5"};
// With no enemy piece on the board the pawn has just its step ahead, so the example shows no
// diagonal capture.
constexpr SquareName kPawnReach[] = {"d5"};

// Only shown, never marked by the user: their found flags stay 0.
Exercise kingExample{kKingD4, kKingReach}, rookExample{kRookD4, kRookReach},
    bishopExample{kBishopD4, kBishopReach}, queenExample{kQueenD4, kQueenReach},
    knightExample{kKnightD4, kKnightReach}, pawnExample{kPawnD4, kPawnReach};

}  // namespace

// Titles name the colour as well as the kind, so the ten differ. They must stay in the order of
// lesson3a.series, because Heading picks them by index.
const std::array<const LangText*, 10> kLesson3aTitles{
    &kPieceNameWhiteBishop, &kPieceNameBlackKnight, &kPieceNameBlackRook, &kPieceNameWhiteQueen,
    &kPieceNameBlackKing,   &kPieceNameWhiteKnight, &kPieceNameWhitePawn, &kPieceNameBlackBishop,
    &kPieceNameBlackQueen,  &kPieceNameBlackPawn};
// Examples go by kind and ignore colour, so the black knight of exercise 2 and the white one of
// exercise 6 share knightExample. The order again follows the series.
const std::array<const Exercise*, 10> kLesson3aExamples{&bishopExample, &knightExample, &rookExample, &queenExample,
                                             &kingExample,   &knightExample, &pawnExample, &bishopExample,
                                             &queenExample,  &pawnExample};
Lesson3aState lesson3a{
    .series = {{{&exercise1}, {&exercise2}, {&exercise3}, {&exercise4}, {&exercise5}, {&exercise6}, {&exercise7},
                {&exercise8}, {&exercise9}, {&exercise10}}},
};

void ResetLesson3a() { ResetSeries(lesson3a.series, lesson3a.score); }

namespace {
void Heading(std::span<SeriesEntry> series, int16_t k, Score& score) {
    SetTextColourNumber(1, 1, 0);
    ClearPanelLineNoRefresh(1);
    WriteWrappedText(1, InLanguage(*kLesson3aTitles[size_t(k)]));
    SetTextColourNumber(1, 0, 0);
    // The index k starts at 0 and the counter at 1, so the last exercise, k = 9, shows as 10 of
    // 10.
    WriteExerciseCounter(int16_t(k + 1), int16_t(series.size()));
    ShowScore(series[size_t(k)], score);
}

}  // namespace

int16_t RunLesson3aSeries(std::span<SeriesEntry> series, Score& score) {
    // The instruction stays on the panel for the whole series.
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson3aWhichPiecesMayBeCaptured));
    RefreshPanel();
    WaitBlinkingPressAnyKey();
    // No afterRight is given, since no capture here ends on a last rank: the two pawns take on e3
    // and g3. The result of RunSeries is passed on to the caller unchanged.
    return RunSeries(
        {series, &score},
        {.heading = [&](int16_t i) { Heading(series, i, score); },
         .attempt = [](int16_t, SeriesEntry& e) { return AttemptMarkExercise(e); },
         .help = [](int16_t i, SeriesEntry&) { return ShowMarkExample(*kLesson3aExamples[size_t(i)], nullptr); },
         .answer = [](int16_t, SeriesEntry& e) { return ShowMarkedAnswer(*e.exercise); }});
}

void RunLesson3aCapturing() {
    // The headings are kept in one lambda because they are needed twice: OpenLesson receives them,
    // and so does OpenBoardScreen inside the second callback.
    const auto headings = [] {
        WriteWrappedTextNoRefresh(3, InLanguage(kLesson3aLabel));
        WriteWrappedTextNoRefresh(5, InLanguage(kLesson3aTitle));
    };
    // The second callback gives false on a menu request. When OpenLesson itself gives false, the
    // function returns before EndSeries, so the series and its score stay as they were.
    if (!OpenLesson(headings, [&] {
            OpenBoardScreen(headings, true);
            WaitBlinkingPressAnyKey();
            return !CheckMenuRequest();
        }))
        return;
    // RunLesson3aSeries clears the panel for itself, so this call matters when nothing is open: it
    // takes the headings away before the final score.
    ClearPanelNoRefresh();
    // A series finished but left before its final score (Alt+M right after the last answer)
    // finds nothing open and goes straight to that score and the reset.
    if (NextOpenExercise(lesson3a.series, 0) != kNoneLeft) RunLesson3aSeries(lesson3a.series, lesson3a.score);
    // The reset is handed over as a function, so it is EndSeries that calls it and not this code.
    // Unlike lesson 2h, no grade is passed.
    EndSeries({.score = &lesson3a.score, .reset = ResetLesson3a});
}

std::vector<ProgressRecord> Lesson3aProgress() {
    // Lesson 2h uses the same two names, "s" and "c", for its records, so they do not tell the
    // lessons apart by themselves.
    return {SeriesOf("s", lesson3a.series), ScoreOf("c", lesson3a.score)};
}
