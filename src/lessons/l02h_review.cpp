// Lesson 2h, review exercises: ten mixed exercises in which the user marks every square the
// lit piece can reach, captures included. Two of them end with a pawn taking on the last rank,
// and the user chooses the piece it becomes. The result is graded in words.
#include "lessons/l02h_review.h"
#include "lessons/framework/series.h"

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "texts/texts.h"

namespace {

// The first piece is the one asked about.
constexpr ExercisePiece kExercise1Pieces[] = {{wB, "c3"}, {wN, "a5"}, {wR, "g7"}, {bR, "c1"}, {bQ, "e4"}, {bP, "f6"}};
// The white knight on d4 takes one of the king's eight neighbouring squares away. It also stands
// between the bishop on e3 and c5, which is why c5 is among the seven answers.
constexpr ExercisePiece kExercise2Pieces[] = {{wK, "d5"}, {wN, "d4"}, {bB, "e3"}, {bP, "a7"}};
constexpr ExercisePiece kExercise3Pieces[] = {{bQ, "g2"}, {bR, "h5"}, {bN, "f3"}, {wN, "g8"}, {wB, "c3"}, {wP, "e4"}};
constexpr ExercisePiece kExercise4Pieces[] = {{bP, "e5"}, {wB, "d4"}, {wR, "e3"}, {wR, "g3"}};
constexpr ExercisePiece kExercise5Pieces[] = {{bN, "b4"}, {wR, "c6"}, {wK, "c5"}, {wQ, "d3"},
                                 {wP, "e3"}, {wP, "e5"}, {bB, "b2"}, {bR, "a6"}};
constexpr ExercisePiece kExercise6Pieces[] = {{wR, "a1"}, {wQ, "c1"}, {wN, "a2"}, {bB, "b2"}, {bN, "d1"}};
constexpr ExercisePiece kExercise7Pieces[] = {{wP, "c7"}, {bN, "d8"}};
constexpr ExercisePiece kExercise8Pieces[] = {{bN, "a8"}, {wP, "a6"}, {bR, "b8"}, {bB, "a7"}, {bP, "c7"}};
constexpr ExercisePiece kExercise9Pieces[] = {{wB, "g8"}, {wK, "f7"}, {bN, "f8"}, {bR, "e6"}};
constexpr ExercisePiece kExercise10Pieces[] = {{bP, "e2"}, {wR, "f1"}, {wN, "e1"}};

// The answer lists are written out by hand, so moving a piece in a position above means working
// its list out again. Here the bishop on c3 takes the pawn on f6 and stops there, short of g7; on
// the other side it ends at b4, because the knight on a5 is white too.
constexpr SquareName kExercise1Answers[] = {"a1", "b2", "d4", "e5", "f6", "b4", "d2", "e1"};
constexpr SquareName kExercise2Answers[] = {"c6", "d6", "e6", "c5", "e5", "c4", "e4"};
// The knight on f3 is black like the queen and closes that diagonal, so neither f3 nor the pawn on
// e4 behind it counts. Up the g file the queen gets as far as g8, where it takes the knight.
constexpr SquareName kExercise3Answers[] = {"f1", "g1", "h1", "a2", "b2", "c2", "d2", "e2", "f2",
                                  "h2", "h3", "g3", "g4", "g5", "g6", "g7", "g8"};
// A black pawn moves down the board. From e5 it has a single step, to e4, and it may take the
// bishop on d4; f4 is empty, so it is no answer.
constexpr SquareName kExercise4Answers[] = {"e4", "d4"};
// The knight has six squares from b4, but a6 holds a black rook, which leaves five.
constexpr SquareName kExercise5Answers[] = {"a2", "c2", "d3", "d5", "c6"};
constexpr SquareName kExercise6Answers[] = {"b1"};
// The step to c8 and the capture on d8 both have to be marked, though PromoteAfterRightAnswer
// afterwards plays the capture.
constexpr SquareName kExercise7Answers[] = {"c8", "d8"};
constexpr SquareName kExercise8Answers[] = {"b6"};
constexpr SquareName kExercise9Answers[] = {"h7"};
// The knight on e1 blocks the step ahead and d1 is empty, so the capture on f1 is all that
// remains.
constexpr SquareName kExercise10Answers[] = {"f1"};

// Unlike the tables they are built from, these objects are not const: they hold which squares the
// user has found, and a reset clears that again.
Exercise exercise1{kExercise1Pieces, kExercise1Answers}, exercise2{kExercise2Pieces, kExercise2Answers},
    exercise3{kExercise3Pieces, kExercise3Answers}, exercise4{kExercise4Pieces, kExercise4Answers},
    exercise5{kExercise5Pieces, kExercise5Answers}, exercise6{kExercise6Pieces, kExercise6Answers},
    exercise7{kExercise7Pieces, kExercise7Answers}, exercise8{kExercise8Pieces, kExercise8Answers},
    exercise9{kExercise9Pieces, kExercise9Answers}, exercise10{kExercise10Pieces, kExercise10Answers};

// The worked examples: a white piece alone on d4 and every square it reaches.
constexpr ExercisePiece kBishopExamplePieces[] = {{wB, "d4"}};
constexpr ExercisePiece kKingExamplePieces[] = {{wK, "d4"}};
constexpr ExercisePiece kQueenExamplePieces[] = {{wQ, "d4"}};
constexpr ExercisePiece kPawnExamplePieces[] = {{wP, "d4"}};
constexpr ExercisePiece kKnightExamplePieces[] = {{wN, "d4"}};
constexpr ExercisePiece kRookExamplePieces[] = {{wR, "d4"}};
constexpr SquareName kBishopExampleAnswers[] = {"a1", "b2", "c3", "e5", "f6", "g7", "h8",
                                                "a7", "b6", "c5", "e3", "f2", "g1"};
constexpr SquareName kKingExampleAnswers[] = {"c3", "d3", "e3", "c4", "e4", "c5", "d5", "e5"};
// These are the rook's 14 squares and the bishop's 13 put together, 27 in all.
constexpr SquareName kQueenExampleAnswers[] = {"d1", "d2", "d3", "d5", "d6", "d7", "d8", "a4", "b4",
                                               "c4", "e4", "f4", "g4", "h4", "a1", "b2", "c3", "e5",
                                               "f6", "g7", "h8", "a7", "b6", "c5", "e3", "f2", "g1"};
// A pawn on d4 has left its starting rank, so it has no double step, and on an empty board there
// is nothing to take.
constexpr SquareName kPawnExampleAnswers[] = {"d5"};
constexpr SquareName kKnightExampleAnswers[] = {"b3", "b5", "c2", "c6", "e2", "e6", "f3", "f5"};
constexpr SquareName kRookExampleAnswers[] = {"d1", "d2", "d3", "d5", "d6", "d7", "d8",
                                              "a4", "b4", "c4", "e4", "f4", "g4", "h4"};

Exercise bishopExample{kBishopExamplePieces, kBishopExampleAnswers},
    kingExample{kKingExamplePieces, kKingExampleAnswers}, queenExample{kQueenExamplePieces, kQueenExampleAnswers},
    pawnExample{kPawnExamplePieces, kPawnExampleAnswers}, knightExample{kKnightExamplePieces, kKnightExampleAnswers},
    rookExample{kRookExamplePieces, kRookExampleAnswers};

// The exercise's heading, counter and score.
void Heading(std::span<SeriesEntry> series, int16_t i, Score& score) {
    // The colour change is meant for the title alone, so it is undone before the counter and the
    // score are written.
    SetTextColourNumber(1, 1, 0);
    ClearPanelLineNoRefresh(1);
    WriteWrappedText(1, InLanguage(*kLesson2hTitles[size_t(i)]));
    SetTextColourNumber(1, 0, 0);
    // Exercises are indexed from 0 but shown from 1: index 0 appears as 1 of 10.
    WriteExerciseCounter(int16_t(i + 1), int16_t(series.size()));
    ShowScore(series[size_t(i)], score);
}

// After a right answer to a pawn exercise: the pawn takes on the last rank and becomes the
// piece the user chooses. False on a menu request.
bool PromoteAfterRightAnswer(int16_t i) {
    // Eight of the ten exercises have no entry here, so the loop passes over both and the result
    // is true. With i = 6 the first entry matches and the pawn goes from c7 to d8.
    for (const ReviewPromotion& p : kLesson2hPromotions) {
        if (p.exercise != i) continue;
        const int16_t from = NameToSquare(p.from), to = NameToSquare(p.to);
        // The mark goes first, then the pawn slides in, so it already stands on the last rank
        // while the user chooses. The chosen piece is drawn over it only after
        // ChoosePromotionPiece has returned.
        UnmarkSquare(to);
        MovePiece(from, to);
        DrawPiece(ChoosePromotionPiece(to), to);
        if (WaitBlinkingPressAnyKey() == in::kMenu) return false;
        ClearPanelLine(9);
    }
    return true;
}

}  // namespace

// The order must follow lesson2h.series, since the help looks an example up by the exercise's
// index. One example can serve several exercises: pawnExample stands at 3, 6 and 9, also for the
// black pawns.
std::array<SeriesEntry, 10> lesson2hExamples{{{&bishopExample},
                                              {&kingExample},
                                              {&queenExample},
                                              {&pawnExample},
                                              {&knightExample},
                                              {&rookExample},
                                              {&pawnExample},
                                              {&knightExample},
                                              {&bishopExample},
                                              {&pawnExample}}};
const std::array<const LangText*, 10> kLesson2hTitles{
    &kLesson2hBishop,  &kLesson2hKing, &kLesson2hQueen,  &kLesson2hPawn,   &kLesson2hKnight,
    &kLesson2hTheRook, &kLesson2hPawn, &kLesson2hKnight, &kLesson2hBishop, &kLesson2hPawn};
// The squares must agree with the positions above: index 6 is the seventh exercise, where the pawn
// on c7 takes the knight on d8, and index 9 the tenth, where the pawn on e2 takes the rook on f1.
const std::array<ReviewPromotion, 2> kLesson2hPromotions{{{6, "c7", "d8"}, {9, "e2", "f1"}}};
Lesson2hState lesson2h{
    .series = {{{&exercise1}, {&exercise2}, {&exercise3}, {&exercise4}, {&exercise5}, {&exercise6}, {&exercise7},
                {&exercise8}, {&exercise9}, {&exercise10}}},
};

void ResetLesson2h() { ResetSeries(lesson2h.series, lesson2h.score); }

void RunLesson2hSeries(std::span<SeriesEntry> series, Score& score) {
    // RunSeries drives the loop and calls back for whatever is particular to this lesson. The
    // heading captures series and score by reference, which holds because both outlive the call.
    RunSeries({series, &score},
              {.heading = [&](int16_t i) { Heading(series, i, score); },
               .attempt = [](int16_t, SeriesEntry& e) { return AttemptMarkExercise(e); },
               .afterRight = PromoteAfterRightAnswer,
               .help = [](int16_t i, SeriesEntry&) {
                   return ShowMarkExample(*lesson2hExamples[size_t(i)].exercise, nullptr);
               },
               .answer = [](int16_t, SeriesEntry& e) { return ShowMarkedAnswer(*e.exercise); }});
}

void RunLesson2hReview() {
    if (!OpenLessonOnTitle(kLesson2hLabel, kLesson2hTitle, 1)) return;

    // This is read before the run, because answering the last exercise changes it; the choice of
    // grade below needs the state on entry.
    const bool open = NextOpenExercise(lesson2h.series, 0) != kNoneLeft;
    if (open) {
        ClearPanelNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kLesson2hShowSquaresIncludingCaptures));
        RunLesson2hSeries(lesson2h.series, lesson2h.score);
    }
    // A series found finished on entry (left through the menu right after its last answer) is
    // reset here as well, without a grade.
    EndSeries({.score = &lesson2h.score, .reset = ResetLesson2h, .grade = open ? Grade::AfterScore : Grade::None});
}

std::vector<ProgressRecord> Lesson2hProgress() {
    return {SeriesOf("s", lesson2h.series), ScoreOf("c", lesson2h.score)};
}
