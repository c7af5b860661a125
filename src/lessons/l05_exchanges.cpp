// Lesson 5, advantageous exchanges: a capture that pays and one that does not, shown as
// often as the user likes; then five yes/no questions on whether a capture is favourable,
// and eight moves that attack an undefended piece without putting the mover en prise, each
// with a help of its own. The first series stays done until the second is done too.
#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/l05_exchanges.h"
#include "lessons/framework/series.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
// ---- 5.a: the framed piece (the first) may capture; is it worth it? ----
constexpr ExercisePiece kFirstSeriesExercise1Pieces[] = {{wB, "b4"}, {wK, "f2"}, {wP, "f3"}, {bK, "g7"},
                                {bN, "e7"}, {bP, "g6"}, {bP, "f6"}, {wP, "e2"}};
// The knight takes the queen on c3 and the rook on c2 takes back: a knight given for a queen still
// pays.
constexpr ExercisePiece kFirstSeriesExercise2Pieces[] = {{bN, "b5"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                {wP, "f3"}, {wQ, "c3"}, {wR, "c2"}};
// The position of exercise 2 with the queen and the knight swapped in the list, which changes the
// framed piece. The queen's two captures both lose her: c5 is guarded by the pawn on b6, f6 by the
// king on g7.
constexpr ExercisePiece kFirstSeriesExercise3Pieces[] = {{wQ, "c3"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
// The rook can take the pawn on c5, but the knight on a6 takes back, a rook for a pawn.
constexpr ExercisePiece kFirstSeriesExercise4Pieces[] = {{wR, "c3"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                                {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                                {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                                {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {bP, "g4"}};
// The same twenty pieces as in exercise 4, now with the pawn on g4 first. It takes the queen on
// f3, and losing the pawn there afterwards costs little.
constexpr ExercisePiece kFirstSeriesExercise5Pieces[] = {{bP, "g4"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                                {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                                {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                                {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {wR, "c3"}};

// Yes: the square of the capture that pays. No: nothing.
constexpr SquareName kFirstSeriesExercise1Answers[] = {"e7"};
constexpr SquareName kFirstSeriesExercise2Answers[] = {"c3"};
constexpr SquareName kFirstSeriesExercise5Answers[] = {"f3"};

// Exercises 3 and 4 have an empty answer list, and that emptiness is what makes No the right
// reply. Adding a square to either would turn its answer into Yes.
Exercise firstSeriesExercise1{kFirstSeriesExercise1Pieces, kFirstSeriesExercise1Answers},
    firstSeriesExercise2{kFirstSeriesExercise2Pieces, kFirstSeriesExercise2Answers},
    firstSeriesExercise3{kFirstSeriesExercise3Pieces, {}}, firstSeriesExercise4{kFirstSeriesExercise4Pieces, {}},
    firstSeriesExercise5{kFirstSeriesExercise5Pieces, kFirstSeriesExercise5Answers};

// ---- 5.b: the first piece moves to any answer square ----
constexpr ExercisePiece kSecondSeriesExercise1Pieces[] = {{bB, "d6"}, {wN, "c1"}};
// The rook attacks the bishop from c1 along the file or from d5 beside it. Neither square lies on
// a diagonal of c5, so the bishop cannot take the rook.
constexpr ExercisePiece kSecondSeriesExercise2Pieces[] = {{wR, "d1"}, {wB, "h5"}, {bB, "c5"}};
// On d4 the knight attacks the queen on b3 and no white piece reaches it. Its seven other jumps
// are the squares marked by help 3.
constexpr ExercisePiece kSecondSeriesExercise3Pieces[] = {{bN, "f5"}, {wQ, "b3"}, {wB, "f8"}, {wB, "f1"}, {wR, "h8"}};
// Two squares look at the knight on b8, a7 and h2, but the black knight on g4 covers h2.
constexpr ExercisePiece kSecondSeriesExercise4Pieces[] = {{wB, "g1"}, {wN, "g8"}, {bN, "g4"}, {bN, "b8"}};
// From h1 the queen attacks the rook on a8 along the long diagonal, out of reach of both white
// pieces. On a1 she would attack it too, but the rook could take her.
constexpr ExercisePiece kSecondSeriesExercise5Pieces[] = {{bQ, "h8"}, {bN, "g8"}, {wR, "a8"}, {wB, "b8"}};
// The target is the rook on g5, attacked diagonally from e7 or c1. The bishop and the pawn protect
// each other, so attacking those wins nothing.
constexpr ExercisePiece kSecondSeriesExercise6Pieces[] = {{wQ, "a3"}, {bP, "c7"}, {bB, "b6"}, {bR, "g5"}};
// Both d3 and e4 attack the queen on c5, but the knight on b2 can take on d3.
constexpr ExercisePiece kSecondSeriesExercise7Pieces[] = {{bN, "f2"}, {bR, "h2"}, {wQ, "c5"}, {wR, "a2"}, {wN, "b2"}};
// From b2 the queen attacks the unprotected rook on g7 along the diagonal. On h6 or h8 a black
// knight would take her, and on h7 the rook itself.
constexpr ExercisePiece kSecondSeriesExercise8Pieces[] = {{wQ, "h2"}, {bR, "f8"}, {bR, "g7"},
                                                          {bN, "g8"}, {bN, "g6"}, {bB, "e7"}};

constexpr SquareName kSecondSeriesExercise1Answers[] = {"a3", "f4"};
constexpr SquareName kSecondSeriesExercise2Answers[] = {"c1", "d5"};
constexpr SquareName kSecondSeriesExercise3Answers[] = {"d4"};
constexpr SquareName kSecondSeriesExercise4Answers[] = {"a7"};
constexpr SquareName kSecondSeriesExercise5Answers[] = {"h1"};
constexpr SquareName kSecondSeriesExercise6Answers[] = {"e7", "c1"};
constexpr SquareName kSecondSeriesExercise7Answers[] = {"e4"};
constexpr SquareName kSecondSeriesExercise8Answers[] = {"b2"};

Exercise secondSeriesExercise1{kSecondSeriesExercise1Pieces, kSecondSeriesExercise1Answers},
    secondSeriesExercise2{kSecondSeriesExercise2Pieces, kSecondSeriesExercise2Answers},
    secondSeriesExercise3{kSecondSeriesExercise3Pieces, kSecondSeriesExercise3Answers},
    secondSeriesExercise4{kSecondSeriesExercise4Pieces, kSecondSeriesExercise4Answers},
    secondSeriesExercise5{kSecondSeriesExercise5Pieces, kSecondSeriesExercise5Answers},
    secondSeriesExercise6{kSecondSeriesExercise6Pieces, kSecondSeriesExercise6Answers},
    secondSeriesExercise7{kSecondSeriesExercise7Pieces, kSecondSeriesExercise7Answers},
    secondSeriesExercise8{kSecondSeriesExercise8Pieces, kSecondSeriesExercise8Answers};

// The squares each help marks.
constexpr SquareName kSecondSeriesHelp1Squares[] = {"b2", "a3", "d2", "e3", "f4"};  // the bishop's lines to the knight
constexpr SquareName kSecondSeriesHelp3Squares[] = {"g7", "e7", "d6", "e3",
                                                    "g3", "h4", "h6"};                  // where the knight is taken
constexpr SquareName kSecondSeriesHelp4Squares[] = {"h2", "f2", "e3", "h6", "f6"};      // what the black knight attacks
constexpr SquareName kSecondSeriesHelp7Squares[] = {"d1", "d3", "h5"};                  // what the white pieces attack

constexpr uint32_t kAnswerPause = 1000;  // ms to look at the position before an answer move

// The capture of the demonstration: the white queen takes the knight on e5.
constexpr ExercisePiece kExchange[] = {{wK, "g1"}, {wR, "c2"}, {wQ, "e1"}, {wP, "f2"}, {wP, "g3"}, {bK, "b7"},
                                 {bQ, "d7"}, {bN, "e5"}, {bP, "h7"}, {bP, "b6"}, {bP, "c5"}};
constexpr ExercisePiece kGuard[] = {{bR, "e7"}};  // which makes the capture lose the queen

int16_t FirstSquare(const Exercise& ex) { return NameToSquare(ex.pieces[0].square); }

void Slide(const char* from, const char* to) { MovePiece(NameToSquare(from), NameToSquare(to)); }

// The marks and text of a help over the exercise, until a key.
int16_t ShowHelpMarksAndText(std::span<const SquareName> marks, const LangText* text) {
    SavePanelArea();
    SaveBoard();
    ClearPanel();
    for (const SquareName& s : marks) MarkSquare(NameToSquare(s));
    if (text) WriteWrappedText(1, InLanguage(*text));
    const int16_t r = WaitBlinkingPressAnyKey();
    // The crosses go with the help; the exercise is drawn afresh next anyway.
    for (const SquareName& s : marks) UnmarkSquareNoRefresh(NameToSquare(s));
    RestorePanelAreaNoRefresh();
    RestoreBoardNoRefresh();
    Refresh();
    return r;
}

// The answer of a yes/no exercise: its explanation.
int16_t AnswerYesNo(int16_t i) {
    // The board is not saved here because the explanation is written on the panel alone.
    SavePanelArea();
    ClearPanel();
    WriteWrappedText(1, InLanguage(*kLesson5FirstExplanations[size_t(i)]));
    const int16_t r = WaitBlinkingPressAnyKey();
    RestorePanelArea();
    return r;
}

// The answer of a move exercise: every right move in turn, each from the position.
int16_t AnswerMove(const Exercise& ex) {
    SavePanelArea();
    ClearPanel();
    SaveBoard();
    WriteWrappedText(1, InLanguage(kRightAnswerHeading));
    int16_t r = 0;
    // The board is saved once and restored before each move, so the piece is back on its first
    // square when the next answer is played. In exercise 6 the queen goes to e7, returns to a3 and
    // then goes to c1.
    for (const SquareName& s : ex.solutions) {
        RestoreBoard();
        TimDelay(kAnswerPause);
        MovePiece(FirstSquare(ex), NameToSquare(s));
        r = WaitBlinkingPressAnyKey();
        // Leaving the loop instead of returning lets the board and panel be restored even on a
        // menu request, and r still carries the request to the caller.
        if (r == in::kMenu) break;
    }
    RestoreBoard();
    RestorePanelArea();
    return r;
}

// The heading of both series: the piece or the side on line 1, the counter and the score.
void Heading(std::span<SeriesEntry> series, int16_t k, const LangText& title, bool refreshCounter, Score& score) {
    SetTextColourNumber(1, 1, 0);
    ClearPanelLine(1);
    WriteWrappedText(1, InLanguage(title));
    SetTextColourNumber(1, 0, 0);
    if (refreshCounter) WriteExerciseCounter(int16_t(k + 1), int16_t(series.size()));
    else WriteExerciseCounterNoRefresh(int16_t(k + 1), int16_t(series.size()));
    ShowScore(series[size_t(k)], score);
}

}  // namespace

const std::array<const LangText*, 5> kLesson5FirstTitles{
    &kPieceNameWhiteBishop, &kPieceNameBlackKnight, &kPieceNameWhiteQueen, &kPieceNameWhiteRook, &kPieceNameBlackPawn};
// Runs parallel to the first series and must agree with its answer lists: the two texts that say
// No belong to exercises 3 and 4, whose lists are empty.
const std::array<const LangText*, 5> kLesson5FirstExplanations{
    &kLesson5Yes, &kLesson5YesKnight3Queen10, &kLesson5NoTheQueenIsTakenNextMove, &kLesson5NoTheKnightTakesTheRook,
    &kLesson5YesPawn1Queen10};
Lesson5State lesson5{
    .first = {{{&firstSeriesExercise1}, {&firstSeriesExercise2}, {&firstSeriesExercise3}, {&firstSeriesExercise4},
               {&firstSeriesExercise5}}},
    .second = {{{&secondSeriesExercise1}, {&secondSeriesExercise2}, {&secondSeriesExercise3},
                {&secondSeriesExercise4}, {&secondSeriesExercise5}, {&secondSeriesExercise6},
                {&secondSeriesExercise7}, {&secondSeriesExercise8}}},
};

const std::array<const LangText*, 8> kLesson5SecondTitles{
    &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves,
    &kExerciseBlackMoves, &kExerciseWhiteMoves, &kExerciseBlackMoves, &kExerciseWhiteMoves};

// Both series are reset together. This function is handed over with the second series, so
// finishing the first one alone does not reopen it.
void ResetLesson5() {
    ResetSeries(lesson5.first, lesson5.firstScore);
    ResetSeries(lesson5.second, lesson5.secondScore);
}

int16_t NextOpenLesson5Exercise(std::span<const SeriesEntry> series, int16_t start) {
    return NextOpenExercise(series, start);
}

int16_t ShowLesson5SecondHelp1() { return ShowHelpMarksAndText(kSecondSeriesHelp1Squares, nullptr); }
int16_t ShowLesson5SecondHelp2() { return ShowHelpMarksAndText({}, &kLesson5RookMayThreatenTheBishop); }
int16_t ShowLesson5SecondHelp3() { return ShowHelpMarksAndText(kSecondSeriesHelp3Squares, &kLesson5KnightInJeopardy); }
int16_t ShowLesson5SecondHelp4() {
    return ShowHelpMarksAndText(kSecondSeriesHelp4Squares, &kLesson5WhitePiecesInJeopardy);
}
int16_t ShowLesson5SecondHelp5() { return ShowHelpMarksAndText({}, &kLesson5QueenMovesVerticallyAttacksDiagonally); }
int16_t ShowLesson5SecondHelp6() { return ShowHelpMarksAndText({}, &kLesson5BishopAndPawnDefendEachOther); }
int16_t ShowLesson5SecondHelp7() {
    return ShowHelpMarksAndText(kSecondSeriesHelp7Squares, &kLesson5BlackPiecesInJeopardy);
}
int16_t ShowLesson5SecondHelp8() { return ShowHelpMarksAndText({}, &kLesson5RookOnG7OnlyPieceOpenToAttack); }
// Called through the exercise's index in the second series, so the order must follow that series
// and the array needs an entry for each exercise.
const std::array<int16_t (*)(), 8> kLesson5SecondHelps{
    ShowLesson5SecondHelp1, ShowLesson5SecondHelp2, ShowLesson5SecondHelp3, ShowLesson5SecondHelp4,
    ShowLesson5SecondHelp5, ShowLesson5SecondHelp6, ShowLesson5SecondHelp7, ShowLesson5SecondHelp8};

void PresentLesson5() {
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson5AdvantageousCaptureExample));
    DrawExercisePieces(kExchange);
    Refresh();
    if (WaitEndsDemonstration()) return;
    // Nothing protects the knight on e5 in this position, so the capture simply wins a piece.
    Slide("e1", "e5");
    if (WaitEndsDemonstration()) return;

    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson5DisadvantageousCaptureExample));
    DrawExercisePieces(kExchange);
    // The guard is laid over the same position. From e7 the black rook protects e5, which turns
    // the same queen move into a loss.
    DrawExercisePieces(kGuard);
    Refresh();
    if (WaitEndsDemonstration()) return;
    ClearPanelNoRefresh();
    Slide("e1", "e5");
    WriteWrappedText(1, InLanguage(kLesson5TheQueenGetsTaken));
    if (WaitEndsDemonstration()) return;
    Slide("e7", "e5");
    WaitBlinkingPressAnyKey();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
}

int16_t AttemptFavourableCaptureQuestion(SeriesEntry& entry) {
    const Exercise& ex = *entry.exercise;
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    LightSquareNoRefresh(FirstSquare(ex));
    RefreshScreen();
    // The square in the answer list plays no part in the judging, just whether there is one.
    const bool yesIsRight = !ex.solutions.empty();
    for (;;) {
        const int16_t r = AskYesNoOrIcon();
        if (r == in::kMenu || (r >= in::kLeft && r <= in::kAnswer)) {
            UnlightSquare();
            return r;
        }
        if (r == in::kYes || r == in::kNo) {
            UnlightSquare();
            // The reply is right when Yes meets a capture that pays or No meets one that does not:
            // No with an empty list compares false with false and gives kOK.
            return (r == in::kYes) == yesIsRight ? in::kOK : kWrong;
        }
    }
}

// The titles and explanations are looked up by the entry's index, so a series passed in here must
// keep the order of lesson5.first and hold no more than its five exercises.
int16_t RunLesson5FirstSeries(std::span<SeriesEntry> series, Score& score) {
    return RunSeries({series, &score},
                     {.heading = [&](int16_t i) { Heading(series, i, *kLesson5FirstTitles[size_t(i)], true, score); },
                      .attempt = [](int16_t, SeriesEntry& e) { return AttemptFavourableCaptureQuestion(e); },
                      .help = [](int16_t, SeriesEntry&) {
                          return ShowHelpText(nullptr, kLesson5WhichCapturesAreAdvantageous);
                      },
                      .answer = [](int16_t i, SeriesEntry&) { return AnswerYesNo(i); }});
}

// The index also picks the title and the help, both arrays of eight. The help function takes no
// argument and relies on the exercise already being on the board.
int16_t RunLesson5SecondSeries(std::span<SeriesEntry> series, Score& score) {
    return RunSeries({series, &score},
                     {.heading = [&](int16_t i) { Heading(series, i, *kLesson5SecondTitles[size_t(i)], false, score); },
                      .attempt = [](int16_t, SeriesEntry& e) { return AttemptMoveExercise(e, MoveAnswers::AnyPlayed); },
                      .help = [](int16_t i, SeriesEntry&) { return kLesson5SecondHelps[size_t(i)](); },
                      .answer = [](int16_t, SeriesEntry& e) { return AnswerMove(*e.exercise); }});
}

void RunLesson5Exchanges() {
    if (!OpenWithDemonstration(kLesson5Label, kLesson5Title, false, PresentLesson5)) return;
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    ShowExercisesHeading(kLesson5Label);
    if (CheckMenuRequest()) return;

    // A user who finished the first series earlier goes straight to the second; otherwise the
    // first resumes with its stored results.
    if (NextOpenLesson5Exercise(lesson5.first, 0) != kNoneLeft) {
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kLesson5IsTheCaptureFavourable));
        RefreshPanel();
        RunLesson5FirstSeries(lesson5.first, lesson5.firstScore);
        // No reset is passed here, unlike below, so the first series keeps its results while the
        // lesson goes on. A false result leaves the lesson before the second series starts.
        if (!EndSeries({.score = &lesson5.firstScore, .lessonGoesOn = true})) return;
    }

    RunFinalSeries(lesson5.second, &kLesson5AttackAnUndefendedPiece,
                   [] { RunLesson5SecondSeries(lesson5.second, lesson5.secondScore); },
                   {.score = &lesson5.secondScore, .reset = ResetLesson5});
}

// Each series and each score has its own name within the lesson, so the two halves are recorded
// separately and a half-finished lesson can be told from a new one.
std::vector<ProgressRecord> Lesson5Progress() {
    return {SeriesOf("s1", lesson5.first), SeriesOf("s2", lesson5.second), ScoreOf("c1", lesson5.firstScore),
            ScoreOf("c2", lesson5.secondScore)};
}
