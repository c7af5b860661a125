// What the lessons' demonstrations and exercise parts share: square lists, marks and flashes,
// the waits that end a demonstration, and the two-series scheme that lessons 1, 2a and 2b-2g
// follow.
#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

namespace {
constexpr int16_t kNoneLeft = -1;
constexpr int16_t kPassMark = 60;      // a series scored below this gets the advice
constexpr uint32_t kFlashPause = 250;  // ms on and off of a flashing line

const char* L(const LangText& t) { return t[size_t(Lang)]; }
}  // namespace

void OpenBoardScreen(const std::function<void()>& headings, bool clearBoard) {
    MSi = 20;
    if (const int16_t r = MyLoadGraph(".\\spr\\_board.spr"); r != 0) myexit(r);
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    _ClearTable();
    if (clearBoard) _ClearBoard();
    settextcolorvga(1, 1, 0);
    headings();
    settextcolorvga(1, 0, 0);
    Refresh();
    NFadePaletteIn(0, 255, 6);
}

void OpenBoardScreen(const LangText& title, const LangText& subtitle, int16_t titleLine) {
    OpenBoardScreen([&] {
        _MyTxt(titleLine, L(title));
        _MyTxt(int16_t(titleLine + 2), L(subtitle));
    });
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
    for (const int16_t s : squares) SMarkSquare(s);
}

void Flash(const std::vector<int16_t>& squares) {
    for (int i = 0; i < 4 && !KeyPress(); ++i) {
        for (const int16_t s : squares) _MarkSquare(s);
        NRaster();
        NRefreshScreen();
        TimDelay(kFlashPause);
        for (const int16_t s : squares) _SMarkSquare(s);
        NRaster();
        NRefreshScreen();
        TimDelay(kFlashPause);
    }
    for (const int16_t s : squares) _MarkSquare(s);
    NRaster();
    NRefreshScreen();
}

bool StopWait() { return getContinueSosp() == in::kRight || MenuR(); }

void PanelText(const LangText& t) {
    _ClearTable();
    _MyTxt(1, L(t));
    NRaster();
    MyRefTable();
}

void Refresh() {
    NRaster();
    NRefreshScreen();
}

int16_t ShowMarkedAnswer(const Exercise& ex) {
    SaveBoard();
    SaveTable();
    ClearTable();
    MyTxt(2, L(LRispEs));
    for (const ExSquare& s : ex.solutions) MarkSquare(NameToSquare(s));
    const int16_t r = getContinueSosp();
    for (const ExSquare& s : ex.solutions) _SMarkSquare(NameToSquare(s));
    _RestoreBoard();
    _RestoreTable();
    Refresh();
    return r;
}

int16_t RunLessonSeries(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage,
                        const SeriesRun& run) {
    constexpr int16_t kWrong = 100;
    int16_t i = 0;
    for (;;) {
        DelLine(9);
        if (MenuR()) return in::kMenu;
        i = SelNumR(series, i);
        if (i == kNoneLeft) return kNoneLeft;
        run.heading(series, i, total, lost, percentage);
        ExSeries& e = series[size_t(i)];
        for (bool again = true; again;) {
            switch (run.attempt(i, e)) {
                case in::kOK:
                    RispOk();
                    WriteRight(e, total, lost, percentage);
                    if (run.afterRight && !run.afterRight(i)) return in::kMenu;
                    again = false;
                    break;
                case kWrong:
                    RispWrong();
                    WritePenalty(e, total, lost, percentage);
                    Riprova();
                    break;
                case in::kLeft:
                    i = SelPrev(series, i);
                    again = false;
                    break;
                case in::kRight:
                    ++i;
                    again = false;
                    break;
                case in::kHelp: {
                    const int16_t w = run.help(i, e);
                    WritePenalty(e, total, lost, percentage);
                    if (w == in::kMenu || MenuReq) return in::kMenu;
                    break;
                }
                case in::kAnswer: {
                    const int16_t w = run.answer(i, e);
                    WriteShown(e, total, lost, percentage);
                    if (w == in::kMenu || MenuReq) return in::kMenu;
                    break;
                }
                default:
                    if (MenuR()) return in::kMenu;
                    break;
            }
        }
    }
}

bool ScoreOfFinishedSeries(std::span<const ExSeries> series, int16_t total, int16_t percentage, void (*reset)()) {
    if (SelNumRx(series, 0) != kNoneLeft) return false;
    WriteScoreEnd(total, percentage);
    reset();
    getContinueSosp();
    return true;
}

void TwoSeries(const TwoSeriesLesson& lesson) {
    const SeriesPart& first = lesson.first;
    const SeriesPart& second = lesson.second;
    if (first.open()) {
        first.run();
        _ClearTable();
        _ClearBoard();
        if (MenuR()) return;
        Refresh();
        if (*first.percentage >= kPassMark) {
            WriteScoreEnd(*first.total, *first.percentage);
            getContinueSosp();
            return;
        }
        WrRepEx();
        WriteScoreEnd(*first.total, *first.percentage);
        if (getContinueSosp() == in::kMenu) return;
        if (SeconSerie() != in::kLeft) return;
    }
    if (!second.open()) {
        // Finished on an earlier visit but left before its reset (Alt+M right after the last
        // answer): without the reset the lesson would stay locked for the rest of the run.
        _ClearTable();
        _ClearBoard();
        Refresh();
        if (lesson.scoreOfEmptySecond) WriteScoreEnd(*second.total, *second.percentage);
        lesson.reset();
        if (lesson.scoreOfEmptySecond) getContinueSosp();
        return;
    }
    second.run();
    _ClearTable();
    _ClearBoard();
    if (MenuR()) return;
    Refresh();
    if (*second.percentage < kPassMark) WrRepLess();
    WriteScoreEnd(*second.total, *second.percentage);
    // Reset before the wait, so that Alt+M there cannot leave a finished series behind.
    lesson.reset();
    getContinueSosp();
}
