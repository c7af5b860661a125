// The series engine: one routine runs every scored series of the lessons, driven by a record
// of the steps a series takes (SeriesSteps), and one routine ends a series (EndSeries): its
// final score, the grade or the advice where the lesson has one, the reset, the wait.
//
// RunSeries offers the open exercises one after the other, from where the series stands,
// each under its heading and tried until it is right or the user moves on with an arrow:
// right scores the points left, a wrong answer costs one and says "Try again" (or shows the
// answer and closes the exercise, where the record says so), help and the shown answer cost
// what the record says (paid before a menu request at their wait leaves).
// The left arrow goes to the nearest earlier open exercise, the right one to the next; the
// choice wraps round. Alt+M at any wait leaves at once with everything kept.
#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include "lessons/framework/exercises.h"
#include "panel/panel.h"

// A series as the engine sees it: its entries (the points still to win on each), its score,
// and where it stands.
struct Series {
    std::span<SeriesEntry> entries;
    Score* score;
    // The exercise the series stands at, kept by the lesson between visits (lesson 1 keeps
    // it); nullptr starts every run of the series at the first open exercise.
    int16_t* current = nullptr;
};

// What a help or a shown answer costs.
enum class Cost : uint8_t {
    Nothing,     // a worked example of another exercise
    APoint,      // one point, not below 0
    PointsLeft,  // every point left: the exercise is closed
};

// The steps of one kind of series. i is the exercise's index in the series.
struct SeriesSteps {
    // The exercise's heading: its title, the counter, the score lines.
    std::function<void(int16_t i)> heading{};
    // One attempt: in::kOK, kWrong, the arrows, help, answer, in::kMenu.
    std::function<int16_t(int16_t i, SeriesEntry& e)> attempt{};
    // The right answer shown (a move played, a piece put): before RIGHT blinks, or with
    // playAfterBlink between the blink and the score.
    std::function<void(int16_t i, SeriesEntry& e)> playRight{};
    bool playAfterBlink = false;
    // After the score of a right answer: a pause, a wait or more of the lesson's own; false
    // when the menu was asked for there.
    std::function<bool(int16_t i)> afterRight{};
    // The help's and the shown answer's display, each giving the code of its wait (none: the
    // attempt showed it itself), and what each costs.
    std::function<int16_t(int16_t i, SeriesEntry& e)> help{}, answer{};
    Cost helpCost = Cost::APoint, answerCost = Cost::PointsLeft;
    // Lesson 1 says "Try again" only while the exercise is still worth a point.
    bool tryAgainOnlyWhileWorthPoints = false;
    // Given, a wrong answer is followed by this display (the code of its wait) and closes the
    // exercise at the shown answer's price, every point left, in place of the point it costs
    // and "Try again": one try, then the answer.
    std::function<int16_t(int16_t i, SeriesEntry& e)> answerAfterWrong{};
    // The exercise left, after a right answer or an arrow (its marks taken off).
    std::function<void(int16_t i)> leave{};
};

// Runs the series until no exercise is left worth points (kNoneLeft) or the menu is asked
// for (in::kMenu).
int16_t RunSeries(const Series& series, const SeriesSteps& steps);

// The counter "Exer. i of n" and the score lines of exercise i, refreshed.
void WriteCounterAndScore(const Series& series, int16_t i);

// ---- The end of a series ----

enum class Grade : uint8_t {
    None,
    AfterScore,  // the grade on a page of its own after the score's key
};

struct SeriesEnd {
    const Score* score;
    // Called before the wait, so that Alt+M there cannot leave a finished series behind;
    // nullptr for a series whose lesson goes on (or resets at its next visit).
    void (*reset)() = nullptr;
    bool clearBoard = true;               // the board cleared with the panel
    void (*adviceBelowPass)() = nullptr;  // written above the score below 60 per cent
    Grade grade = Grade::None;
    // More of the lesson follows (another series, or the offer of one): the score is praised
    // but is not the lesson's ending, which the shell's report card records.
    bool lessonGoesOn = false;
};

// The panel (and board) cleared; on a menu request false at once. Then the advice, the
// grade (or, for a series without one, the praise for its score from line 9) and the final
// score as the record says, the ending recorded (visitSeriesEnding), the reset, and a key; false when that key
// (or the grade's) asked for the menu.
bool EndSeries(const SeriesEnd& end);
// A word of praise from panel line 9, in the heading colour (shown with the next refresh),
// as a series without a grade of its own ends.
void WritePraise(const LangText& praise);

// A series with no exercise left (it was left through the menu right after its last answer):
// its final score is shown, then it is reset (as a finished series is) and a key awaited.
// False, doing nothing, while the series has exercises open.
bool ShowScoreOfFinishedSeries(std::span<const SeriesEntry> series, const Score& score, void (*reset)());

// A lesson's last series, on a cleared board and panel. A series found with nothing left (it
// was left through the menu right after its last answer) gets its final score and the reset
// of end, or the lesson would stay locked for the rest of the run; otherwise the instruction
// goes on line 2 (nullptr: `run` writes its own), `run` runs the series and EndSeries ends it.
void RunFinalSeries(std::span<const SeriesEntry> entries, const LangText* instruction, const std::function<void()>& run,
                    const SeriesEnd& end);

// The per cent at and above which a series passes without advice.
inline constexpr int16_t kPassMark = kPassingPercentage;

// ---- Lessons of two series ----

// One series of a two-series lesson: whether an exercise is still worth points, the routine
// that runs it (back at its end or on a menu request), and its score.
struct SeriesPart {
    bool (*open)();
    void (*run)();
    const Score* score;
};
struct TwoSeriesLesson {
    SeriesPart first, second;
    void (*reset)();          // both series and both scores back to the start
    bool scoreOfEmptySecond;  // show the second series' final score when nothing is left in it
};
// The exercise part of lessons 1, 2a and 2b-2g. The first series, when it has anything left,
// is run and scored: at 60 per cent or more the lesson ends there; below, the advice to redo
// it and the offer of the second series (OK goes on). The second series is run, scored (with
// the advice to repeat the lesson below 60 per cent) and then both are reset. A second series
// found with nothing left is reset as well. A menu request at any wait ends the lesson with
// everything kept.
void RunTwoSeries(const TwoSeriesLesson& lesson);
