// Exercise records, series and their scores, and the exercise runners the lessons share.
//
// An exercise is static data: a position (the pieces in drawing order, the first one being
// the piece the exercise is about) and a list of answer squares. A lesson groups its
// exercises in series; each series entry carries the points still to be won on its
// exercise (2 at the start, 0 once it is done or its answer was shown), and every series
// owns three counters: total (points won), lost (points lost) and the percentage
// total * 100 / (total + lost). All of it lives for the whole run, so a lesson left midway
// (Alt+M) continues where the user stopped at the next visit; only a finished series is
// reset.
//
// Result codes of the exercise routines: 64 right (in::kOK), 100 wrong (kWrong), 65 previous
// exercise, 66 next exercise, 67 help, 68 show the answer, 110 menu request (in::k...).
#pragma once
#include <array>
#include <functional>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "texts/language.h"

// An attempt's wrong answer, beside the icons' codes of input/input.h.
inline constexpr int16_t kWrong = 100;
// What the choice of the next exercise gives when none is left worth points.
inline constexpr int16_t kNoneLeft = -1;

// Piece codes as exercise tables write them (they are the board view's codes).
inline constexpr int16_t wK = 8, wQ = 9, wB = 10, wN = 11, wR = 12, wP = 13;
inline constexpr int16_t bK = 2, bQ = 3, bB = 4, bN = 5, bR = 6, bP = 7;

// A square name in exercise data: "d4" or "D4" (either case), zero-terminated.
using SquareName = char[3];

// One piece of an exercise position.
struct ExercisePiece {
    int16_t piece;  // piece code: white 8..13, black 2..7
    SquareName square;
};

// One exercise. How the answer squares are read depends on its runner: every square to mark
// (AttemptMarkExercise), the target of the one right move (AttemptMoveExercise), the square
// to point at (AttemptPointExercise).
struct Exercise {
    std::span<const ExercisePiece> pieces;
    std::span<const SquareName> solutions;
    std::array<int16_t, 64> found{};  // mark exercises: 1 on each answer square already marked
};

// A capture-and-recapture exercise (AttemptRecaptureExercise): one of the user's two pieces captures on the
// target, the opponent's piece on replyFrom takes back, and the other candidate captures
// again. With candidateCount 1 only the first candidate may capture first.
struct RecaptureExercise {
    std::span<const ExercisePiece> pieces;
    int16_t candidateCount;  // 1 or 2
    SquareName target;
    SquareName candidates[2];
    SquareName replyFrom;
};

// A series' score: the points won and lost, and percentage = total * 100 / (total + lost),
// 0 while total is 0.
struct Score {
    int16_t total = 0;
    int16_t lost = 0;
    int16_t percentage = 0;
};

// A series entry: the exercise (or the capture exercise) and the points still to be won.
struct SeriesEntry {
    Exercise* exercise = nullptr;
    const RecaptureExercise* recapture = nullptr;
    int16_t value = 2;
};

// ---- Scoring ----

// The percentage recomputed from the total and the points lost.
void UpdatePercentage(Score& score);
// The scoring events on a series entry and its counters; each recomputes the percentage.
// Right: the points go to the total and the exercise is closed.
void ScoreRight(SeriesEntry& entry, Score& score);
// A wrong answer, or a help that costs: one point less, not below 0; lost takes the point.
void ScorePenalty(SeriesEntry& entry, Score& score);
// The answer shown: the points left go to lost and the exercise is closed.
void ScoreShownAnswer(SeriesEntry& entry, Score& score);
// Every entry back to 2 points, every found flag cleared, the score 0.
void ResetSeries(std::span<SeriesEntry> series, Score& score);

// Recomputes the percentage and shows the entry's points and the running score.
void ShowScore(const SeriesEntry& entry, Score& score);
// The scoring events above followed by the score lines. After a right answer the points line
// still shows the points just won.
void ScoreRightAndShow(SeriesEntry& entry, Score& score);
void ScorePenaltyAndShow(SeriesEntry& entry, Score& score);
void ScoreShownAnswerAndShow(SeriesEntry& entry, Score& score);
// The left arrow: the nearest earlier exercise still open, or -1 (from which the search
// starts at the last one).
int16_t PreviousOpenExercise(std::span<const SeriesEntry> series, int16_t i);

// 1 when the square is one of the answer squares, else 0.
int16_t IsAnswerSquare(int16_t sq, std::span<const SquareName> solutions);
// The next exercise still worth points, searched from `start` and wrapping round (a start
// below 0 begins at the last entry, one past the end at the first); -1 when none is left.
int16_t NextOpenExercise(std::span<const SeriesEntry> series, int16_t start);
// The grade of a finished review series: 0 advise reviewing (p <= 30), 1 fair (<= 60),
// 2 excellent (<= 80), 3 outstanding.
int16_t GradeOf(int16_t percentage);

// The praise for a finished series' score: perfect (100), great (80 on), good (60 on), keep
// going (any point won); a series that won no point gets the hint to look at the lesson again.
const LangText& PraiseFor(int16_t total, int16_t percentage);

// What the series that ended the lesson in this visit scored: the shell reads it when the
// lesson returns to the menu, and clears it before the next lesson starts.
struct SeriesEnding {
    bool happened = false;
    int16_t percentage = 0;
};
extern SeriesEnding visitSeriesEnding;
// The lesson now starting keeps exercises begun on an earlier visit: its opening
// (OpenWithDemonstration, OpenLesson) offers what the child has seen (the left arrow shows it
// again) instead of playing it, and clears this (the shell sets it before each lesson).
extern bool lessonTakenUp;
// lessonTakenUp, cleared: for a lesson that offers more than its opening.
bool TakeLessonTakenUp();

// ---- On the board and the panel ----

// Draws the pieces (no refresh).
void DrawExercisePieces(std::span<const ExercisePiece> pieces);
// The heading of a mark exercise: the title on line 1 in colour 1 and the prompt word-wrapped
// from line 2 ("Show to which squares you can go in one move", WriteMarkHeadingWithCaptures adding "including
// those in which you can take a piece"); refreshes the panel.
void WriteMarkHeading(const LangText& title);
void WriteMarkHeadingWithCaptures(const LangText& title);
// The grade of a finished review series on a cleared panel (no refresh): the advice to review
// the lesson, "FAIR" and the advice, "EXCELLENT" or "OUTSTANDING!".
void WriteGrade(int16_t percentage);


// ---- Exercise runners ----

// "EXERCISES" and the title (from titleLine) in colour 1; waits for a key and returns its code.
int16_t ShowExercisesHeading(const LangText& title, int16_t titleLine = 3);
// One attempt at one exercise; the result codes above.
int16_t AttemptMarkExercise(SeriesEntry& entry);       // mark every square the lit piece reaches, then OK
// Make the move: the first piece to the first answer square, or with AnyPlayed to any of them
// (the right move then played on the board).
enum class MoveAnswers : uint8_t { First, AnyPlayed };
int16_t AttemptMoveExercise(SeriesEntry& entry, MoveAnswers answers = MoveAnswers::First);
int16_t AttemptPointExercise(SeriesEntry& entry);      // point at the first answer square
int16_t AttemptRecaptureExercise(SeriesEntry& entry);  // capture, see the recapture, capture again
// A help text on the panel, from line 1 or under the title on line 1, the board as it is,
// until a key; then the panel as it was. Returns the key's code.
int16_t ShowHelpText(const LangText* title, const LangText& help);
// The answer of a move exercise: the board and the panel kept, `heading` written from `line`
// on the cleared panel, the right move played; both put back after a key, whose code it
// returns.
int16_t ShowRightMove(const Exercise& ex, const LangText& heading, int16_t line);
// The same for the move from one board square to another under a heading of the caller's;
// afterSlide, where given, shows what the slide of one piece leaves out (a promotion's piece,
// castling's rook).
int16_t ShowMoveAnswer(int16_t from, int16_t to, std::string_view heading, int16_t line,
                       const std::function<void()>& afterSlide = {});
// The worked example of a mark exercise: its position on a cleared board with all its answers
// marked, under the title and "possible solution" when a title is given, until a key; then
// board and panel as they were. Returns the key's code.
int16_t ShowMarkExample(const Exercise& ex, const LangText* title);
// The answer of a capture exercise: on the position drawn afresh under "the right answer",
// the first capture made by the attacker named first; the board and the panel put back after
// a key, whose code it returns.
int16_t ShowRecaptureAnswer(const SeriesEntry& e);
// The question whether Black may castle king side, where the answer is no (the position and
// the question are on the screen). No returns 64; yes runs `onYes` (when given), shows
// "WRONG !", the reason and the king castling into check with the squares of `line` marked,
// and after a key asks again. 65 and 66 are returned, 110 on a menu request.
int16_t AskCastlingIllegal(const std::vector<int16_t>& line, void (*onYes)());

// The series runners: each offers the open exercises one after the other, judges, scores
// and shows help and answers, and returns when none is left worth points or on a menu
// request (callers test CheckMenuRequest afterwards).
// Mark exercises with the prompt of WriteMarkHeading for the first half, WriteMarkHeadingWithCaptures for the rest;
// the help (a worked example) is free.
void RunMarkSeries(std::span<SeriesEntry> series, Score& score, const LangText& title, SeriesEntry& help);
// Move exercises with one example for the whole series as help; titles[i] heads exercise i.
void RunMoveSeries(std::span<SeriesEntry> series, Score& score, Exercise& example,
                   std::span<const LangText* const> titles);
// Move exercises with a help text per exercise.
void RunMoveSeriesWithHelpTexts(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> titles,
                                std::span<const LangText* const> helps);
// Point exercises (a white queen goes on the answer square) with a help text per exercise.
void RunPointSeries(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> helps);

// ---- Demonstrations and lesson parts (demonstrations.cpp) ----

// The board screen a lesson opens on: the board set loaded (its pointer for the mouse), the
// empty board on black, the panel cleared (the board too with clearBoard), the headings
// written in the heading colour, then faded in.
void OpenBoardScreen(const std::function<void()>& headings, bool clearBoard = false);
// The usual headings: the title from titleLine and the subtitle two lines below it,
// word-wrapped (no refresh).
void WriteTitles(const LangText& title, const LangText& subtitle, int16_t titleLine = 3);
// The board screen with the usual headings.
void OpenBoardScreen(const LangText& title, const LangText& subtitle, int16_t titleLine = 3);
// The board screen with the usual headings, then the blinking prompt; returns its code.
int16_t OpenBoardScreenAndWait(const LangText& title, const LangText& subtitle);
// A lesson's opening screen with its demonstration: the board screen with the title and the
// subtitle (on lines 3 and 5 with oneLineTitles, else word-wrapped), then `present` until
// the user goes on. The right arrow at the first prompt skips the demonstration. False when
// the user left for the menu.
bool OpenWithDemonstration(const LangText& title, const LangText& subtitle, bool oneLineTitles, void (*present)());
// The prompt of a screen that opens a demonstration: the right arrow goes on at once, any
// other key runs `present` and then offers it again (left arrow) or goes on (right arrow).
// Already seen, the offer is written and only the left arrow runs it. False when the user
// left for the menu.
bool OfferDemonstration(void (*present)(), bool seen = false);
// A lesson's opening for a lesson that opens otherwise (its own presentation, a title alone):
// on a first visit `opening` as it is; taken up again (lessonTakenUp), the board screen with
// `headings` (the board cleared) and the offer, where the left arrow plays `opening` and any other key goes on.
// False when the user left for the menu (`opening` says so by returning false).
bool OpenLesson(const std::function<void()>& headings, const std::function<bool()>& opening);
// OpenLesson for a lesson that opens on its title screen alone: the title from titleLine, the
// subtitle two lines below, and a key.
bool OpenLessonOnTitle(const LangText& title, const LangText& subtitle, int16_t titleLine = 3);

// The squares of the names, in order.
std::vector<int16_t> Squares(std::initializer_list<const char*> names);
void MarkAll(const std::vector<int16_t>& squares);  // marked, each cell refreshed
void UnmarkAll(const std::vector<int16_t>& squares);
// Up to four times (a key or a click stops it): marked, 250 ms, unmarked, 250 ms; then the
// squares stay marked.
void FlashSquares(const std::vector<int16_t>& squares);
// A wait after which a demonstration ends: true on the right arrow or a menu request.
bool WaitEndsDemonstration();
// The panel cleared and the text written from line 1, refreshed.
void ClearPanelAndWrite(const LangText& t);
// Retrace and the whole screen refreshed.
void Refresh();
// The answer of a mark exercise: every answer square marked on the board under "the right
// answer", until a key; then board and panel as they were. Returns the key's code.
int16_t ShowMarkedAnswer(const Exercise& ex);
