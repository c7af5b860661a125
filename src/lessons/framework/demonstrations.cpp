// What the lessons' demonstrations and exercise parts share: the board screen they open on,
// square lists, marks and flashes, the waits that end a demonstration.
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
constexpr uint32_t kFlashPause = 250;  // ms on and off of a flashing line

}  // namespace

// A non-zero result of LoadScreenSet ends the program with that code. The headings callback runs
// between the two colour calls, so it needs no colour of its own, and it does best to write
// without refreshing: the Refresh after it brings board, panel and text up together before the
// fade.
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

void WriteTitles(const LangText& title, const LangText& subtitle, int16_t titleLine) {
    WriteWrappedTextNoRefresh(titleLine, InLanguage(title));
    WriteWrappedTextNoRefresh(int16_t(titleLine + 2), InLanguage(subtitle));
}

void OpenBoardScreen(const LangText& title, const LangText& subtitle, int16_t titleLine) {
    OpenBoardScreen([&] { WriteTitles(title, subtitle, titleLine); });
}

int16_t OpenBoardScreenAndWait(const LangText& title, const LangText& subtitle) {
    OpenBoardScreen(title, subtitle);
    return WaitBlinkingPressAnyKey();
}

bool lessonTakenUp = false;

// Reads and clears in one step, so one setting of the flag gives one offer: a second call in the
// same lesson returns false and the caller goes on as on a first visit.
bool TakeLessonTakenUp() {
    const bool takenUp = lessonTakenUp;
    lessonTakenUp = false;
    return takenUp;
}

namespace {
// The line that tells a child coming back that the left arrow shows the part again.
void WriteSeenOffer() { WriteWrappedText(8, InLanguage(kGoOnOrWatchAgain)); }

// The prompt before a demonstration; seen on an earlier visit, the demonstration is offered
// instead: only the left arrow plays it.
bool Offer(void (*present)(), bool seen) {
    if (seen) WriteSeenOffer();
    const int16_t r = WaitBlinkingPressAnyKey();
    if (CheckMenuRequest()) return false;
    // The keys change their meaning with seen. Unseen, only the right arrow skips and any other
    // key plays; seen, only the left arrow plays and any other key goes on.
    if (seen ? r != in::kLeft : r == in::kRight) return true;
    // A menu request can come during the demonstration as well as at a prompt, so it is tested on
    // both sides of present. Any answer but the right arrow starts another round, and a menu
    // request made at the repeat prompt is then caught at the top of the loop.
    for (;;) {
        if (CheckMenuRequest()) return false;
        present();
        ClearBoard();
        if (CheckMenuRequest()) return false;
        if (AskRepeatOrContinue() == in::kRight) return !CheckMenuRequest();
    }
}
}  // namespace

bool OpenWithDemonstration(const LangText& title, const LangText& subtitle, bool oneLineTitles, void (*present)()) {
    if (oneLineTitles)
        OpenBoardScreen([&] {
            WritePanelLineNoRefresh(3, InLanguage(title));
            WritePanelLineNoRefresh(5, InLanguage(subtitle));
        });
    else
        OpenBoardScreen(title, subtitle);
    // The child has seen the lesson's opening on an earlier visit: offered, not played.
    return Offer(present, TakeLessonTakenUp());
}

bool OfferDemonstration(void (*present)(), bool seen) { return Offer(present, seen); }

bool OpenLesson(const std::function<void()>& headings, const std::function<bool()>& opening) {
    if (!TakeLessonTakenUp()) return opening();
    OpenBoardScreen(headings, true);
    WriteSeenOffer();
    const int16_t r = WaitBlinkingPressAnyKey();
    if (CheckMenuRequest()) return false;
    // The || leaves opening out for any key but the left arrow and gives true. After the left
    // arrow the result is that of opening, so leaving for the menu inside it still comes back as
    // false.
    return r != in::kLeft || opening();
}

bool OpenLessonOnTitle(const LangText& title, const LangText& subtitle, int16_t titleLine) {
    return OpenLesson([&] { WriteTitles(title, subtitle, titleLine); },
        [&] {
            // Draws the whole screen itself: on a first visit OpenLesson has drawn nothing before
            // it, and on a later one the offer text is still on the panel.
            OpenBoardScreen(title, subtitle, titleLine);
            WaitBlinkingPressAnyKey();
            return !CheckMenuRequest();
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
    for (const int16_t s : squares) UnmarkSquare(s);
}

void FlashSquares(const std::vector<int16_t>& squares) {
    // The press is tested only at the start of a round, so a flash under way runs to its end,
    // about 500 ms. If the first test is already true, nothing flashes.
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
    // Each round ends unmarked, so the squares are marked once more here, whichever way the loop
    // ended.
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
    // Only the display is marked; ex.found stays as it is, so squares shown here do not count as
    // found by the user.
    for (const SquareName& s : ex.solutions) MarkSquare(NameToSquare(s));
    const int16_t r = WaitBlinkingPressAnyKey();
    for (const SquareName& s : ex.solutions) UnmarkSquareNoRefresh(NameToSquare(s));
    RestoreBoardNoRefresh();
    RestorePanelAreaNoRefresh();
    Refresh();
    return r;
}
