// The series engine, the end of a series and the two-series scheme.
#include "lessons/framework/series.h"

#include "board/board_view.h"
#include "font/font.h"
#include "input/input.h"
#include "panel/panel.h"

namespace {
void Pay(Cost cost, SeriesEntry& e, Score& s) {
    switch (cost) {
        case Cost::Nothing: break;
        case Cost::APoint: ScorePenaltyAndShow(e, s); break;
        case Cost::PointsLeft: ScoreShownAnswerAndShow(e, s); break;
    }
}

// A help or a shown answer: its display, then its cost. True when the menu was asked for.
bool ShowAndPay(const std::function<int16_t(int16_t, SeriesEntry&)>& show, Cost cost, int16_t i, SeriesEntry& e,
                Score& s) {
    // A series without this display still pays the cost, as if no key had been pressed.
    const int16_t w = show ? show(i, e) : in::kNone;
    Pay(cost, e, s);
    // The flag is tested too, since a request read while the display was running need not come
    // back as its result.
    return w == in::kMenu || menuRequested;
}
}  // namespace

void WriteCounterAndScore(const Series& series, int16_t i) {
    WriteExerciseCounter(int16_t(i + 1), int16_t(series.entries.size()));
    ShowScore(series.entries[size_t(i)], *series.score);
}

int16_t RunSeries(const Series& series, const SeriesSteps& steps) {
    int16_t start = 0;
    // With current given, i is the lesson's own variable, so each move below is kept for the next
    // visit; otherwise it refers to start and is lost on return.
    int16_t& i = series.current ? *series.current : start;
    Score& s = *series.score;
    for (;;) {
        ClearPanelLine(9);
        if (CheckMenuRequest()) return in::kMenu;
        // The search includes i itself. A right answer leaves i alone but empties its entry, so
        // the next open one is found; with 5 entries and entry 4 just closed, the order is 4, 0,
        // 1, 2, 3.
        i = NextOpenExercise(series.entries, i);
        if (i == kNoneLeft) return kNoneLeft;
        steps.heading(i);
        const int16_t at = i;  // the arrows move i on
        SeriesEntry& e = series.entries[size_t(at)];
        for (bool again = true; again;) {
            switch (steps.attempt(at, e)) {
                case in::kOK:
                    if (steps.playRight && !steps.playAfterBlink) steps.playRight(at, e);
                    BlinkRightAnswer();
                    if (steps.playRight && steps.playAfterBlink) steps.playRight(at, e);
                    ScoreRightAndShow(e, s);
                    // The points are already scored here, so a menu request during this step does
                    // not lose them.
                    if (steps.afterRight && !steps.afterRight(at)) return in::kMenu;
                    again = false;
                    break;
                case kWrong:
                    BlinkWrongAnswer();
                    if (steps.answerAfterWrong) {
                        if (ShowAndPay(steps.answerAfterWrong, Cost::PointsLeft, at, e, s)) return in::kMenu;
                        again = false;
                        break;
                    }
                    ScorePenaltyAndShow(e, s);
                    // The penalty has been taken by now, so the test sees what is left: going from
                    // 1 to 0 can drop the message, but the attempts go on even at 0.
                    if (e.value > 0 || !steps.tryAgainOnlyWhileWorthPoints) ShowTryAgain();
                    break;
                case in::kLeft:
                    // From entry 1 of 6 with entry 0 closed this gives -1, and the search then
                    // starts at entry 5.
                    i = PreviousOpenExercise(series.entries, at);
                    again = false;
                    break;
                case in::kRight:
                    // Past the last entry this equals the series' size, which NextOpenExercise
                    // turns into 0.
                    i = int16_t(at + 1);
                    again = false;
                    break;
                case in::kHelp:
                    // Even if the cost empties the entry, again stays true, so the same exercise
                    // is offered until it is answered or left.
                    if (ShowAndPay(steps.help, steps.helpCost, at, e, s)) return in::kMenu;
                    break;
                case in::kAnswer:
                    if (ShowAndPay(steps.answer, steps.answerCost, at, e, s)) return in::kMenu;
                    break;
                default:
                    // A menu code from the attempt lands here as well; a code with no meaning for
                    // the series just starts another attempt.
                    if (CheckMenuRequest()) return in::kMenu;
                    break;
            }
            // Alt+M read during a display (a castling shown, an animation cut short) leaves
            // at once instead of being lost to the next attempt.
            if (again && menuRequested) return in::kMenu;
        }
        // This gets at, not i, because an arrow has already moved i. The returns to the menu above
        // skip this step.
        if (steps.leave) steps.leave(at);
    }
}

// ---- The end of a series ----

SeriesEnding visitSeriesEnding;

void WritePraise(const LangText& praise) {
    SetTextColourNumber(1, 1, 0);
    WriteWrappedTextNoRefresh(9, InLanguage(praise));
    SetTextColourNumber(1, 0, 0);
}

namespace {
// The word for the score, refreshed with the score.
void WriteScorePraise(int16_t total, int16_t percentage) { WritePraise(PraiseFor(total, percentage)); }
}  // namespace

bool EndSeries(const SeriesEnd& end) {
    ClearPanelNoRefresh();
    if (end.clearBoard) ClearBoardNoRefresh();
    if (CheckMenuRequest()) return false;
    Refresh();
    // Copied because the reset below may clear the score, while the grade page still needs the
    // percentage.
    const int16_t total = end.score->total, percentage = end.score->percentage;
    if (end.adviceBelowPass && percentage < kPassMark) end.adviceBelowPass();
    if (end.grade == Grade::None) WriteScorePraise(total, percentage);
    WriteFinalScore(total, percentage);
    // Recorded before the wait, so an ending left through the menu still counts.
    if (!end.lessonGoesOn) visitSeriesEnding = {true, percentage};
    if (end.reset) end.reset();
    if (WaitBlinkingPressAnyKey() == in::kMenu || menuRequested) return false;
    if (end.grade != Grade::AfterScore) return true;
    ClearPanelNoRefresh();
    WriteGrade(percentage);
    RefreshPanel();
    return WaitBlinkingPressAnyKey() != in::kMenu && !menuRequested;
}

bool ShowScoreOfFinishedSeries(std::span<const SeriesEntry> series, const Score& score, void (*reset)()) {
    if (NextOpenExercise(series, 0) != kNoneLeft) return false;
    WriteScorePraise(score.total, score.percentage);
    WriteFinalScore(score.total, score.percentage);
    visitSeriesEnding = {true, score.percentage};
    // Called without a null test, unlike in EndSeries, so a reset must be given here. It follows
    // the score's display because it may clear the score.
    reset();
    WaitBlinkingPressAnyKey();
    return true;
}

void RunFinalSeries(std::span<const SeriesEntry> entries, const LangText* instruction, const std::function<void()>& run,
                    const SeriesEnd& end) {
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    Refresh();
    if (ShowScoreOfFinishedSeries(entries, *end.score, end.reset)) return;
    if (instruction) {
        WriteWrappedTextNoRefresh(2, InLanguage(*instruction));
        RefreshPanel();
    }
    // A run broken off by the menu returns like a finished one; EndSeries asks for the menu
    // request before it shows or resets anything.
    run();
    EndSeries(end);
}

// ---- Lessons of two series ----

void RunTwoSeries(const TwoSeriesLesson& lesson) {
    const SeriesPart& first = lesson.first;
    const SeriesPart& second = lesson.second;
    // The first series gets no reset when it ends, so once it has nothing left a later visit goes
    // straight to the second.
    if (first.open()) {
        first.run();
        if (!EndSeries({.score = first.score,
                        .adviceBelowPass = AdviseRedoingSecondSeries,
                        .lessonGoesOn = first.score->percentage < kPassMark}))
            return;
        // At 72 per cent the lesson ends here; at 45 the question is put, and only in::kLeft as
        // its result leads on to the second series.
        if (first.score->percentage >= kPassMark || AskSecondSeries() != in::kLeft) return;
    }
    if (!second.open()) {
        // Finished on an earlier visit but left before its reset (Alt+M right after the last
        // answer): without the reset the lesson would stay locked for the rest of the run.
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        Refresh();
        // The score has to be written before the reset puts both scores back to the start.
        if (lesson.scoreOfEmptySecond) WriteFinalScore(second.score->total, second.score->percentage);
        lesson.reset();
        if (lesson.scoreOfEmptySecond) WaitBlinkingPressAnyKey();
        return;
    }
    second.run();
    EndSeries({.score = second.score, .reset = lesson.reset, .adviceBelowPass = AdviseRepeatingLesson});
}
