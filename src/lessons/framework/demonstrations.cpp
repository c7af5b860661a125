// What the lessons' demonstrations and exercise parts share: square lists, marks and flashes,
// the waits that end a demonstration, and the two-series scheme that lessons 1, 2a and 2b-2g
// follow.
#include "board/board_view.h"
#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "platform/timer.h"
#include "texts/texts.h"

namespace {
constexpr int16_t kNoneLeft = -1;
constexpr int16_t kPassMark = kPassingPercentage;  // a series scored below this gets the advice
constexpr uint32_t kFlashPause = 250;  // ms on and off of a flashing line

const char* InLanguage(const LangText& t) { return t[size_t(currentLanguage)]; }
}  // namespace

void OpenBoardScreen(const std::function<void()>& headings, bool clearBoard) {
    pointerSprite = 20;
    if (const int16_t r = LoadScreenSet(".\\spr\\_board.spr"); r != 0) ExitProgram(r);
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    ClearPanelNoRefresh();
    if (clearBoard) ClearBoardNoRefresh();
    SetTextColourNumber(1, 1, 0);
    headings();
    SetTextColourNumber(1, 0, 0);
    Refresh();
    FadePaletteIn(0, 255, 6);
}

void OpenBoardScreen(const LangText& title, const LangText& subtitle, int16_t titleLine) {
    OpenBoardScreen([&] {
        WriteWrappedTextNoRefresh(titleLine, InLanguage(title));
        WriteWrappedTextNoRefresh(int16_t(titleLine + 2), InLanguage(subtitle));
    });
}

int16_t OpenBoardScreenAndWait(const LangText& title, const LangText& subtitle) {
    OpenBoardScreen(title, subtitle);
    return WaitBlinkingPressAnyKey();
}

bool OpenWithDemonstration(const LangText& title, const LangText& subtitle, bool oneLineTitles, void (*present)()) {
    if (oneLineTitles)
        OpenBoardScreen([&] {
            WritePanelLineNoRefresh(3, InLanguage(title));
            WritePanelLineNoRefresh(5, InLanguage(subtitle));
        });
    else
        OpenBoardScreen(title, subtitle);
    const int16_t r = WaitBlinkingPressAnyKey();
    if (CheckMenuRequest()) return false;
    if (r == in::kRight) return true;
    for (;;) {
        if (CheckMenuRequest()) return false;
        present();
        ClearBoard();
        if (CheckMenuRequest()) return false;
        if (AskRepeatOrContinue() == in::kRight) return !CheckMenuRequest();
    }
}

std::vector<int16_t> Squares(std::initializer_list<const char*> names) {
    std::vector<int16_t> v;
    for (const char* n : names) v.push_back(NameToSquare(n));
    return v;
}

void MarkAll(const std::vector<int16_t>& squares) {
    for (const int16_t s : squares) MarkSquare(s);
}

void UnmarkAll(const std::vector<int16_t>& squares) {
    for (const int16_t s : squares) UnmarkSquare(s);
}

void FlashSquares(const std::vector<int16_t>& squares) {
    for (int i = 0; i < 4 && !TakeKeyOrClick(); ++i) {
        for (const int16_t s : squares) MarkSquareNoRefresh(s);
        WaitRetrace();
        RefreshScreen();
        TimDelay(kFlashPause);
        for (const int16_t s : squares) UnmarkSquareNoRefresh(s);
        WaitRetrace();
        RefreshScreen();
        TimDelay(kFlashPause);
    }
    for (const int16_t s : squares) MarkSquareNoRefresh(s);
    WaitRetrace();
    RefreshScreen();
}

bool WaitEndsDemonstration() { return WaitBlinkingPressAnyKey() == in::kRight || CheckMenuRequest(); }

void ClearPanelAndWrite(const LangText& t) {
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(t));
    WaitRetrace();
    RefreshPanel();
}

void Refresh() {
    WaitRetrace();
    RefreshScreen();
}

int16_t ShowMarkedAnswer(const Exercise& ex) {
    SaveBoard();
    SavePanelArea();
    ClearPanel();
    WriteWrappedText(2, InLanguage(kRightAnswerHeading));
    for (const SquareName& s : ex.solutions) MarkSquare(NameToSquare(s));
    const int16_t r = WaitBlinkingPressAnyKey();
    for (const SquareName& s : ex.solutions) UnmarkSquareNoRefresh(NameToSquare(s));
    RestoreBoardNoRefresh();
    RestorePanelAreaNoRefresh();
    Refresh();
    return r;
}

int16_t RunSeriesWithCallbacks(std::span<SeriesEntry> series, int16_t& total, int16_t& lost, int16_t& percentage,
                        const SeriesCallbacks& run) {
    constexpr int16_t kWrong = 100;
    int16_t i = 0;
    for (;;) {
        ClearPanelLine(9);
        if (CheckMenuRequest()) return in::kMenu;
        i = NextOpenExercise(series, i);
        if (i == kNoneLeft) return kNoneLeft;
        run.heading(series, i, total, lost, percentage);
        SeriesEntry& e = series[size_t(i)];
        for (bool again = true; again;) {
            switch (run.attempt(i, e)) {
                case in::kOK:
                    BlinkRightAnswer();
                    ScoreRightAndShow(e, total, lost, percentage);
                    if (run.afterRight && !run.afterRight(i)) return in::kMenu;
                    again = false;
                    break;
                case kWrong:
                    BlinkWrongAnswer();
                    ScorePenaltyAndShow(e, total, lost, percentage);
                    ShowTryAgain();
                    break;
                case in::kLeft:
                    i = PreviousOpenExercise(series, i);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp: {
                    const int16_t w = run.help(i, e);
                    ScorePenaltyAndShow(e, total, lost, percentage);
                    if (w == in::kMenu || menuRequested) return in::kMenu;
                    break;
                }
                case in::kAnswer: {
                    const int16_t w = run.answer(i, e);
                    ScoreShownAnswerAndShow(e, total, lost, percentage);
                    if (w == in::kMenu || menuRequested) return in::kMenu;
                    break;
                }
                default:
                    if (CheckMenuRequest()) return in::kMenu;
                    break;
            }
        }
    }
}

bool ShowScoreOfFinishedSeries(std::span<const SeriesEntry> series, int16_t total, int16_t percentage,
                               void (*reset)()) {
    if (NextOpenExercise(series, 0) != kNoneLeft) return false;
    WriteFinalScore(total, percentage);
    reset();
    WaitBlinkingPressAnyKey();
    return true;
}

void RunTwoSeries(const TwoSeriesLesson& lesson) {
    const SeriesPart& first = lesson.first;
    const SeriesPart& second = lesson.second;
    if (first.open()) {
        first.run();
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        if (CheckMenuRequest()) return;
        Refresh();
        if (*first.percentage >= kPassMark) {
            WriteFinalScore(*first.total, *first.percentage);
            WaitBlinkingPressAnyKey();
            return;
        }
        AdviseRedoingSecondSeries();
        WriteFinalScore(*first.total, *first.percentage);
        if (WaitBlinkingPressAnyKey() == in::kMenu) return;
        if (AskSecondSeries() != in::kLeft) return;
    }
    if (!second.open()) {
        // Finished on an earlier visit but left before its reset (Alt+M right after the last
        // answer): without the reset the lesson would stay locked for the rest of the run.
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        Refresh();
        if (lesson.scoreOfEmptySecond) WriteFinalScore(*second.total, *second.percentage);
        lesson.reset();
        if (lesson.scoreOfEmptySecond) WaitBlinkingPressAnyKey();
        return;
    }
    second.run();
    ClearPanelNoRefresh();
    ClearBoardNoRefresh();
    if (CheckMenuRequest()) return;
    Refresh();
    if (*second.percentage < kPassMark) AdviseRepeatingLesson();
    WriteFinalScore(*second.total, *second.percentage);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    lesson.reset();
    WaitBlinkingPressAnyKey();
}
