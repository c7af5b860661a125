// Lesson 11, review exercises: en passant, giving check, castling twice, mate in one twice,
// a favourable capture, defence twice and the double attack, one routine each, scored as one
// series of ten that ends with its score. The routines reuse the runners of the lessons they
// review: the en passant capture of lesson 3, the castling question of lesson 4, the move
// and capture runners of the framework and lesson 9's answer display.
#include "lessons/framework/series.h"
#include "lessons/l11_review.h"

#include <algorithm>

#include "board/board_view.h"
#include "board/square_picking.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

// 1: after d7-d5 the pawn on e5 takes en passant and lands on d6.
const std::array<ExercisePiece, 8> kReviewEnPassantPieces{
    {{wK, "d2"}, {wP, "d4"}, {wP, "f4"}, {wP, "e5"}, {bP, "b5"}, {bP, "c6"}, {bP, "d7"}, {bK, "c7"}}};
// 3: may Black castle king side? No: the knight on h6 watches g8.
const std::array<ExercisePiece, 11> kReviewKingSideCastlingPieces{{{wK, "e3"},
                                                                   {wP, "c4"},
                                                                   {wP, "f4"},
                                                                   {bP, "b6"},
                                                                   {bP, "c6"},
                                                                   {bP, "g6"},
                                                                   {wN, "h6"},
                                                                   {bP, "d7"},
                                                                   {bP, "h7"},
                                                                   {bK, "e8"},
                                                                   {bR, "h8"}}};
// 4: may Black castle queen side? Yes.
const std::array<ExercisePiece, 11> kReviewQueenSideCastlingPieces{{{wK, "e3"},
                                                                    {wP, "c4"},
                                                                    {wP, "f4"},
                                                                    {bP, "b6"},
                                                                    {bP, "c6"},
                                                                    {bP, "g6"},
                                                                    {wN, "h6"},
                                                                    {bP, "d7"},
                                                                    {bP, "h7"},
                                                                    {bK, "e8"},
                                                                    {bR, "a8"}}};

namespace {
// The move exercises: the first piece moves to the first answer square. The yes/no exercise
// has no answer square: its capture does not pay.
constexpr ExercisePiece kReviewCheckPieces[] = {{wQ, "a2"}, {wK, "c1"}, {wR, "f1"}, {wP, "c3"}, {bP, "c4"},
                                 {wN, "f4"}, {bP, "a5"}, {bR, "f5"}, {wP, "g5"}, {bP, "b6"},
                                 {bP, "e6"}, {bK, "b7"}, {bP, "c7"}, {bQ, "d7"}};
constexpr ExercisePiece kReviewFirstMatePieces[] = {{wR, "g2"}, {wK, "e1"}, {wR, "b3"}, {wP, "e4"},
                                                    {bQ, "f4"}, {wP, "d5"}, {bB, "e5"}, {wP, "h5"},
                                                    {bK, "a6"}, {bP, "h6"}, {bP, "c7"}};
constexpr ExercisePiece kReviewFavourableCapturePieces[] = {{bR, "e7"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                                 {wQ, "c3"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                                 {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
constexpr ExercisePiece kReviewFirstDefencePieces[] = {{wB, "h6"}, {wR, "d1"}, {wN, "b2"}, {wK, "f3"},
                                                       {wP, "a4"}, {bP, "c4"}, {wP, "d4"}, {bB, "a5"},
                                                       {bP, "d5"}, {bB, "f5"}, {bK, "f6"}, {bR, "b7"}};
constexpr ExercisePiece kReviewSecondMatePieces[] = {{wQ, "c3"}, {wK, "g1"}, {wR, "f1"}, {wB, "b2"}, {wP, "f2"},
                                 {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                                 {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "b7"},
                                 {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExercisePiece kReviewDoubleAttackPieces[] = {{wQ, "c2"}, {wK, "d1"}, {wR, "h1"}, {wB, "b2"}, {wP, "f2"},
                                 {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                                 {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "a7"},
                                 {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
constexpr ExercisePiece kReviewSecondDefencePieces[] = {
    {wP, "f2"}, {wR, "f1"}, {wK, "g1"}, {wP, "d2"}, {wP, "h2"}, {wP, "b3"}, {wB, "e3"}, {wP, "g3"}, {bP, "b4"},
    {wN, "e4"}, {bP, "a5"}, {bP, "b6"}, {bP, "f6"}, {bQ, "b7"}, {bR, "d7"}, {bP, "g7"}, {bK, "d8"}, {bP, "h7"}};

constexpr SquareName kReviewCheckAnswers[] = {"g2"};
constexpr SquareName kReviewFirstMateAnswers[] = {"a2"};
constexpr SquareName kReviewFirstDefenceAnswers[] = {"c1"};
constexpr SquareName kReviewSecondMateAnswers[] = {"g7"};
constexpr SquareName kReviewSecondDefenceAnswers[] = {"f3"};

Exercise reviewCheck{kReviewCheckPieces, kReviewCheckAnswers},
    reviewFirstMate{kReviewFirstMatePieces, kReviewFirstMateAnswers},
    reviewFavourableCapture{kReviewFavourableCapturePieces, {}},
    reviewFirstDefence{kReviewFirstDefencePieces, kReviewFirstDefenceAnswers},
    reviewSecondMate{kReviewSecondMatePieces, kReviewSecondMateAnswers},
    reviewSecondDefence{kReviewSecondDefencePieces, kReviewSecondDefenceAnswers};
// 9: Black takes on f2 with the knight or the queen, the white queen takes back, the other
// one takes again. The answer display plays the knight's capture.
constexpr RecaptureExercise kReviewDoubleAttack{kReviewDoubleAttackPieces, 2, "f2", {"e4", "a7"}, "c2"};

constexpr int16_t kExerciseCount = 10;
constexpr uint32_t kBeforeDoubleStep = 500;  // ms to look at the position before Black's pawn moves

int16_t Sq(const char* name) { return NameToSquare(name); }
bool Leaves(int16_t r) { return r == in::kMenu || r == in::kLeft || r == in::kRight; }

// The heading of a move exercise: whose move on line 1, the instruction under it.
int16_t RunMoveExercise(int16_t n, const LangText& instruction) {
    SetTextColourNumber(1, 1, 0);
    WritePanelLineNoRefresh(1, InLanguage(kExerciseWhiteMoves));
    SetTextColourNumber(1, 0, 0);
    WriteWrappedTextNoRefresh(2, InLanguage(instruction));
    RefreshPanel();
    return AttemptReviewMove(lesson11.series[size_t(n)]);
}

// A yes to exercise 3 costs its point at once.
void CastlingYesCosts() { ScorePenaltyAndShow(lesson11.series[2], lesson11.score); }
}  // namespace

// The points start at 0, so that the first visit of the run starts a series.
Lesson11State lesson11{
    .series = {{{nullptr, nullptr, 0}, {&reviewCheck, nullptr, 0}, {nullptr, nullptr, 0}, {nullptr, nullptr, 0},
                {&reviewFirstMate, nullptr, 0}, {&reviewFavourableCapture, nullptr, 0},
                {&reviewFirstDefence, nullptr, 0}, {&reviewSecondMate, nullptr, 0}, {nullptr, &kReviewDoubleAttack, 0},
                {&reviewSecondDefence, nullptr, 0}}},
};

void ResetLesson11() { ResetSeries(lesson11.series, lesson11.score); }

void UpdateLesson11Percentage() { UpdatePercentage(lesson11.score); }

int16_t NextOpenLesson11Exercise(int16_t start, int16_t count) {
    count = std::clamp<int16_t>(count, 0, kExerciseCount);
    return NextOpenExercise(std::span(lesson11.series).first(size_t(count)), start);
}

// ---- The exercises ----

int16_t AttemptEnPassantOnce(int16_t target, int16_t pawn, int16_t captured) {
    for (;;) {
        const int16_t r = WaitForSquare();
        if (r >= 0 && r < 64) {
            if (r != target) return kWrong;
            CaptureEnPassant(pawn, target, captured);
            return in::kOK;
        }
        if (Leaves(r)) return r;
    }
}

int16_t AttemptReviewMove(SeriesEntry& entry) {
    const Exercise& ex = *entry.exercise;
    int16_t r = 0;
    do r = AttemptMoveExercise(entry);
    while (r == in::kHelp);
    if (r == in::kOK) MovePiece(Sq(ex.pieces[0].square), Sq(ex.solutions[0]));
    if (r == in::kAnswer) ShowRightMove(ex, kRightAnswerHeadingOfOtherRunners, 1);
    return r;
}

int16_t AskWhetherCapturePays(const Exercise& ex) {
    ClearBoardNoRefresh();
    DrawExercisePieces(ex.pieces);
    LightSquareNoRefresh(Sq(ex.pieces[0].square));
    RefreshScreen();
    const bool favourable = !ex.solutions.empty();
    for (;;) {
        const int16_t r = AskYesNoOrIcon();
        if (r == in::kYes || r == in::kNo) {
            UnlightSquare();
            return (r == in::kYes) == favourable ? in::kOK : kWrong;
        }
        if (Leaves(r)) {
            UnlightSquare();
            return r;
        }
    }
}

int16_t RunReviewEnPassant() {
    // Drawn on a clear board: a second attempt must not find the pawn already on d5.
    ClearBoardNoRefresh();
    DrawExercisePieces(kReviewEnPassantPieces);
    Refresh();
    TimDelay(kBeforeDoubleStep);
    MovePiece(Sq("d7"), Sq("d5"));
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson3bWhereToPutTheWhitePawn));
    RefreshPanel();
    return AttemptEnPassantOnce(Sq("d6"), Sq("e5"), Sq("d5"));
}

int16_t RunReviewCheck() { return RunMoveExercise(1, kLesson7CheckTheKing); }

int16_t RunReviewKingSideCastling() {
    ClearBoardNoRefresh();
    DrawExercisePieces(kReviewKingSideCastlingPieces);
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bShowIfCastlingIsLegal));
    Refresh();
    return AskCastlingIllegal({}, CastlingYesCosts);
}

int16_t RunReviewQueenSideCastling() {
    ClearBoardNoRefresh();
    DrawExercisePieces(kReviewQueenSideCastlingPieces);
    WriteWrappedTextNoRefresh(1, InLanguage(kLesson4bShowIfCastlingIsLegal));
    Refresh();
    for (;;) {
        const int16_t r = AskYesNoOrIcon();
        if (Leaves(r)) return r;
        if (r == in::kYes) {
            MoveBlackQueenSideCastling();
            return in::kOK;
        }
        if (r == in::kNo) return kWrong;
    }
}

int16_t RunReviewFirstMate() { return RunMoveExercise(4, kGiveCheckmateShowThePieceAndWhere); }

int16_t RunReviewFavourableCapture() {
    SetTextColourNumber(1, 1, 0);
    ClearPanelLineNoRefresh(1);
    WriteWrappedTextNoRefresh(1, InLanguage(kPieceNameBlackRook));
    SetTextColourNumber(1, 0, 0);
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson5IsTheCaptureFavourable));
    RefreshPanel();
    return AskWhetherCapturePays(*lesson11.series[5].exercise);
}

int16_t RunReviewFirstDefence() { return RunMoveExercise(6, kLesson6DefendByMovingAnotherPiece); }

int16_t RunReviewSecondMate() { return RunMoveExercise(7, kGiveCheckmateShowThePieceAndWhere); }

int16_t RunReviewDoubleAttack() {
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(1, InLanguage(kExerciseBlackMoves));
    SetTextColourNumber(1, 0, 0);
    WriteWrappedTextNoRefresh(2, InLanguage(kLesson9TakeThePieceAttackedTwice));
    RefreshPanel();
    const int16_t r = AttemptRecaptureExercise(lesson11.series[8]);
    if (r == in::kAnswer) ShowRecaptureAnswer(lesson11.series[8]);
    return r;
}

int16_t RunReviewSecondDefence() { return RunMoveExercise(9, kLesson6DefendByMovingAnotherPiece); }

int16_t RunReviewExercise(int16_t n) {
    constexpr std::array<int16_t (*)(), kExerciseCount> routines{RunReviewEnPassant,        RunReviewCheck,
                                                                 RunReviewKingSideCastling, RunReviewQueenSideCastling,
                                                                 RunReviewFirstMate,        RunReviewFavourableCapture,
                                                                 RunReviewFirstDefence,     RunReviewSecondMate,
                                                                 RunReviewDoubleAttack,     RunReviewSecondDefence};
    if (n < 0 || n >= kExerciseCount) return in::kRight;
    return routines[size_t(n)]();
}

// ---- The series ----

int16_t RunLesson11Series() {
    const Series series{lesson11.series, &lesson11.score};
    // Each exercise routine shows its own help and answer; the series only scores them.
    return RunSeries(
        series, {.heading =
                     [](int16_t i) {
                         ClearPanelNoRefresh();
                         ClearBoardNoRefresh();
                         Refresh();
                         WriteExerciseCounterNoRefresh(int16_t(i + 1), kExerciseCount);
                         UpdateLesson11Percentage();
                         WriteScoreNoRefresh(lesson11.series[size_t(i)].value, lesson11.score.total,
                                             lesson11.score.percentage);
                         RefreshPanel();
                     },
                 .attempt = [](int16_t i, SeriesEntry&) { return RunReviewExercise(i); },
                 .afterRight = [](int16_t) { return WaitBlinkingPressAnyKey() != in::kMenu && !CheckMenuRequest(); }});
}

void RunLesson11Review() {
    if (!OpenLessonOnTitle(kLesson11Label, kLesson11Title, 1)) return;
    // The only reset: the first visit of the run, and the first after a finished series,
    // start a new series.
    if (NextOpenLesson11Exercise(0, kExerciseCount) == kNoneLeft) ResetLesson11();
    ClearPanel();
    RunLesson11Series();
    // The review ends with its score alone, without a grade.
    EndSeries({.score = &lesson11.score});
}

std::vector<ProgressRecord> Lesson11Progress() {
    return {SeriesOf("s", lesson11.series), ScoreOf("c", lesson11.score)};
}
