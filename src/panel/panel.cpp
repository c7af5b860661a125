#include "panel/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "font/font.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "texts/texts.h"

uint8_t popupFrameColour = kLessonPopupFrame, popupInsideColour = kLessonPopupInside;
RectSave savedPanelArea;

namespace {
constexpr size_t kMaxWrapped = 399;         // characters of a text the wrapper reads
constexpr size_t kMaxWords = 31;            // words on one line
constexpr uint32_t kBlinkPause = 250;       // ms on and off of "RIGHT !" and "WRONG !"
constexpr uint16_t kPromptBlinkTicks = 15;  // ticks on and off of "press any key"
constexpr const char* kBlanks = "           ";  // eleven

// Text colour numbers the framework uses.
constexpr uint8_t kPlain = 0, kHeading = 1, kFeedback = 6, kCounter = 7, kPrompt = 8;

std::string Str(std::string_view s) { return std::string(s); }

// The texts of the current language.

// The width a line may hold, cut at the end as the line writer cuts it.
std::string FitLine(std::string_view text) {
    std::string s = Str(text.substr(0, kLineChars));
    while (!s.empty() && PanelTextWidth(s) > kPanelWidth) s.pop_back();
    return s;
}

void Blink(const LangText& t) {
    SetTextColourNumber(1, kFeedback, 0);
    ClearPanelLine(9);
    for (int i = 0; i < 3; ++i) {
        WritePanelLine(9, InLanguage(t));
        TimDelay(kBlinkPause);
        ClearPanelLine(9);
        TimDelay(kBlinkPause);
    }
    SetTextColourNumber(1, kPlain, 0);
}

// The pop-ups draw over the screen with their own set loaded, then give the screen its set
// and pointer back.
int16_t screenPointerSprite = -1;  // the screen's pointer while a pop-up shows its own

void LoadPopupSet() {
    UnloadScreenSet();
    screenPointerSprite = pointerSprite;
    pointerSprite = 20;
    if (const int16_t r = LoadSpriteSet(".\\spr\\_ms.spr"); r != 0) ExitProgram(r);
}

void ReloadScreenSet() {
    pointerSprite = screenPointerSprite;
    if (const int16_t r = ReloadLastScreenSet(); r != 0) ExitProgram(r);
}

// One byte from the keyboard, waiting; a key without a character is taken whole.
uint8_t ReadWholeKey() {
    while (!KbdHit()) PlatIdle();
    const uint8_t c = KbdGet();
    if (c == 0) KbdGet();
    return c;
}
}  // namespace

void RefreshPanel() {
    WaitRetrace();
    RefreshRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2);
}

void RefreshPanelLine(int16_t n) { RefreshRect(kPanelX1, PanelLineY(n), kPanelX2, int16_t(PanelLineY(n) + 8)); }

int16_t PanelTextWidth(std::string_view text) { return TextWidth(Str(text)); }

void ClearPanelLineNoRefresh(int16_t n) {
    if (n < 1 || n > 13) return;
    DrawTextNoRefresh(1, 9, PanelLineY(n), kBlanks);
    DrawTextNoRefresh(1, 15, PanelLineY(n), kBlanks);
}

void ClearPanelLine(int16_t n) {
    ClearPanelLineNoRefresh(n);
    if (n >= 1 && n <= 13) RefreshPanelLine(n);
}

void WritePanelLineNoRefresh(int16_t n, std::string_view text) {
    if (n < 1 || n > 13 || text.empty()) return;
    const std::string line = FitLine(text);
    ClearPanelLineNoRefresh(n);
    DrawTextNoRefresh(1, kPanelX1, PanelLineY(n), line);
}

void WritePanelLine(int16_t n, std::string_view text) {
    WritePanelLineNoRefresh(n, text);
    RefreshPanel();
}

std::vector<std::string> WrapLines(std::string_view text) {
    text = text.substr(0, kMaxWrapped);
    std::vector<std::string> lines;
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    };
    skipBlanks();
    std::string buf;  // words kept so far, each followed by its blank
    size_t words = 0;
    auto trimmed = [&] { return buf.empty() ? buf : buf.substr(0, buf.size() - 1); };
    while (pos < text.size()) {
        if (words == kMaxWords) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        const std::string candidate = buf + Str(word);
        // Measured without the blank an empty word (two blanks in a row) leaves at its end.
        const std::string_view measured = std::string_view(candidate).substr(
            0, !candidate.empty() && candidate.back() == ' ' ? candidate.size() - 1 : candidate.size());
        if (PanelTextWidth(measured) <= kPanelWidth) {
            buf = candidate + ' ';
            ++words;
            pos = end < text.size() ? end + 1 : end;
            continue;
        }
        if (buf.empty()) {
            // A word wider than the panel cannot be placed beside anything: it takes a line
            // of its own, cut at the end, and the text goes on after it.
            lines.push_back(FitLine(word));
            pos = end;
        } else {
            lines.push_back(trimmed());
            buf.clear();
            words = 0;
        }
        skipBlanks();
    }
    if (!buf.empty()) lines.push_back(trimmed());
    return lines;
}

void WriteWrappedTextNoRefresh(int16_t n, std::string_view text) {
    for (const std::string& line : WrapLines(text)) WritePanelLineNoRefresh(n++, line);
}

void WriteWrappedText(int16_t n, std::string_view text) {
    WriteWrappedTextNoRefresh(n, text);
    RefreshPanel();
}

void ClearPanelNoRefresh() { FillRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2, 0); }

void ClearPanel() {
    ClearPanelNoRefresh();
    RefreshPanel();
}

void SavePanelArea() { SaveRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2, savedPanelArea); }

void RestorePanelAreaNoRefresh() {
    RestoreRect(savedPanelArea);
    savedPanelArea = RectSave{};
}

void RestorePanelArea() {
    RestorePanelAreaNoRefresh();
    WaitRetrace();
    RefreshScreen();
}

void ShowPressAnyKey() {
    const char* t = InLanguage(kPressAnyKey);
    const int16_t w = PanelTextWidth(t);
    SetTextColourNumber(1, kPrompt, 0);
    DrawTextNoRefresh(1, int16_t(55 - w / 2), PanelLineY(13), t);
    RefreshPanelLine(13);
    SetTextColourNumber(1, kPlain, 0);
}

int16_t WaitBlinkingPressAnyKey() {
    uint16_t blink = uint16_t(TickCount() + kPromptBlinkTicks);
    TakeKeyOrClick();
    ClearPanelLine(13);
    ShowPressAnyKey();
    bool shown = true;
    int16_t r;
    for (;;) {
        if (TicksReached(uint16_t(blink + 1))) {
            ClearPanelLine(13);
            if (!shown) ShowPressAnyKey();
            shown = !shown;
            blink = uint16_t(TickCount() + kPromptBlinkTicks);
        }
        r = PollIconOrKey();
        if (r != in::kNone) break;
        PlatIdle();
    }
    ClearPanelLine(13);
    return r;
}

std::string ExerciseCounterText(int16_t number, int16_t count) {
    char s[64];
    std::snprintf(s, sizeof s, "%s %d %s%d", InLanguage(kExerciseLabel), number, InLanguage(kExerciseOf), count);
    return s;
}

std::string PointsText(int16_t points) {
    char s[64];
    std::snprintf(s, sizeof s, "%s %d", InLanguage(kExercisePointsLabel), points);
    return s;
}

std::string ScoreText(int16_t total, int16_t percentage) {
    char s[64];
    std::snprintf(s, sizeof s, "%s%d %s%d", InLanguage(kTotalLabel), total, InLanguage(kPercentageLabel), percentage);
    return s;
}

void WriteExerciseCounterNoRefresh(int16_t number, int16_t count) {
    ClearPanelLineNoRefresh(10);
    SetTextColourNumber(1, kCounter, 0);
    WritePanelLineNoRefresh(10, ExerciseCounterText(number, count));
    SetTextColourNumber(1, kPlain, 0);
}

void WriteExerciseCounter(int16_t number, int16_t count) {
    WriteExerciseCounterNoRefresh(number, count);
    RefreshPanel();
}

void WriteScoreNoRefresh(int16_t points, int16_t total, int16_t percentage) {
    ClearPanelLineNoRefresh(11);
    ClearPanelLineNoRefresh(12);
    SetTextColourNumber(1, kCounter, 0);
    WritePanelLineNoRefresh(11, PointsText(points));
    SetTextColourNumber(1, kHeading, 0);
    WritePanelLineNoRefresh(12, ScoreText(total, percentage));
    SetTextColourNumber(1, kPlain, 0);
}

void WriteScore(int16_t points, int16_t total, int16_t percentage) {
    WriteScoreNoRefresh(points, total, percentage);
    RefreshPanel();
}

void WriteFinalScore(int16_t total, int16_t percentage) {
    SetTextColourNumber(1, kHeading, 0);
    WritePanelLineNoRefresh(11, ScoreText(total, percentage));
    RefreshPanel();
    SndPlay(percentage >= kPassingPercentage ? Sound::seriesGood : Sound::seriesPoor);
    SetTextColourNumber(1, kPlain, 0);
}

void BlinkRightAnswer() {
    SndPlay(Sound::right);
    Blink(kRightAnswer);
}

void BlinkWrongAnswer() {
    SndPlay(Sound::wrong);
    Blink(kWrongAnswer);
}

void ShowTryAgain() { WritePanelLine(9, InLanguage(kTryAgain)); }

int16_t AskRepeatOrContinue() {
    ClearPanelNoRefresh();
    SetTextColourNumber(1, kHeading, 0);
    WritePanelLineNoRefresh(2, InLanguage(kLeftArrow));
    RestoreTextColour();
    WritePanelLineNoRefresh(3, InLanguage(kToRepeat));
    SetTextColourNumber(1, kHeading, 0);
    WritePanelLineNoRefresh(5, InLanguage(kRightArrow));
    RestoreTextColour();
    WritePanelLineNoRefresh(6, InLanguage(kToContinue));
    RefreshScreen();
    for (;;) {
        if (CheckMenuRequest()) return in::kRight;
        const int16_t r = WaitForIcon();
        if (r == in::kLeft || r == in::kRight) return r;
    }
}

int16_t AskSecondSeries() {
    ClearPanelNoRefresh();
    WriteWrappedTextNoRefresh(1, InLanguage(kPressOkForSecondSetAnyKeyForMenu));
    RefreshPanel();
    // A menu request is looked for once: inside the loop the icon poll answers Alt+M itself,
    // and asking CheckMenuRequest there would eat every other key.
    if (CheckMenuRequest()) return in::kRight;
    for (;;) {
        const int16_t r = PollIconOrKey();
        if (r == in::kOK) return in::kLeft;
        if (r != in::kNone) return in::kRight;
        PlatIdle();
    }
}

void AdviseRedoingSecondSeries() {
    ClearPanel();
    WriteWrappedTextNoRefresh(1, InLanguage(kAdviseRedoingSecondSetOfExercises));
    RefreshScreen();
}

void AdviseRepeatingLesson() {
    ClearPanel();
    WriteWrappedTextNoRefresh(2, InLanguage(kAdviseRepeatingLessonAndExercises));
    RefreshScreen();
}

namespace {
// The answers of the question box, where they can be clicked: 1 yes, 0 no, -1 elsewhere.
constexpr int16_t kAnswersY = 100, kYesX = 90, kNoX = 120;

int16_t AnswerAt(int16_t x, int16_t y) {
    if (y < kAnswersY - 2 || y > kAnswersY + 9) return -1;
    const int16_t yesEnd = int16_t(kYesX + PanelTextWidth(InLanguage(kYesLabel)) + 2),
                  noEnd = int16_t(kNoX + PanelTextWidth(InLanguage(kNoLabel)) + 2);
    if (x >= kYesX - 2 && x <= std::min<int16_t>(yesEnd, kNoX - 4)) return 1;
    if (x >= kNoX - 2 && x <= noEnd) return 0;
    return -1;
}

// One look at the mouse: true when a press was reported, with its place.
bool PollClick(int16_t& x, int16_t& y) {
    if (mouseButtons == -1) return false;
    int16_t status = 0, count = 0;
    GetMousePress(0, status, count, x, y);
    return count > 0;
}
}  // namespace

void UseLessonPopupColours() {
    popupFrameColour = kLessonPopupFrame;
    popupInsideColour = kLessonPopupInside;
}

void UseMenuPopupColours() {
    popupFrameColour = kMenuPopupFrame;
    popupInsideColour = kMenuPopupInside;
}

int16_t AskAreYouSure(std::string_view text) {
    LoadPopupSet();
    RectSave saved;
    SaveRect(78, 58, 242, 142, saved);
    FillRect(78, 58, 242, 142, popupFrameColour);
    FillRect(80, 60, 240, 140, popupInsideColour);
    SetTextColour(1, popupFrameColour, popupInsideColour);
    DrawTextNoRefresh(1, 90, 80, Str(text));
    DrawTextNoRefresh(1, 90, 90, InLanguage(kAreYouSure));
    DrawTextNoRefresh(1, kYesX, kAnswersY, InLanguage(kYesLabel));
    DrawTextNoRefresh(1, kNoX, kAnswersY, InLanguage(kNoLabel));
    RestoreTextColour();
    RefreshScreen();
    // The first letter of an answer, or a click on it. A key without a character is read
    // whole, so that its scan code cannot reach the next reader as a character of its own.
    bool yes = false;
    for (;;) {
        int16_t x = 0, y = 0;
        if (PollClick(x, y)) {
            if (const int16_t a = AnswerAt(x, y); a >= 0) {
                yes = a == 1;
                break;
            }
        }
        if (KbdHit()) {
            const uint8_t c = ReadWholeKey();
            yes = c != 0 && std::toupper(c) == std::toupper(uint8_t(InLanguage(kYesLabel)[0]));
            break;
        }
        PlatIdle();
    }
    RestoreRect(saved);
    RefreshScreen();
    ReloadScreenSet();
    return yes ? 1 : 0;
}

void ShowMessageBox(std::string_view text) {
    LoadPopupSet();
    const std::string t = Str(text);
    const int16_t w = PanelTextWidth(t);
    const int16_t x1 = int16_t(160 - w / 2 - 20), x2 = int16_t(180 + w / 2);
    RectSave saved;
    SaveRect(x1, 70, x2, 130, saved);
    FillRect(x1, 70, x2, 130, 102);
    FillRect(int16_t(x1 + 1), 71, int16_t(x2 - 1), 129, popupInsideColour);
    SetTextColour(1, popupFrameColour, popupInsideColour);
    DrawTextNoRefresh(1, int16_t(160 - w / 2), 96, t);
    RestoreTextColour();
    RefreshScreen();
    TakeKeyOrClick();
    // The mouse is read as every wait reads it (the release of the click that made the move
    // included), so that a press after it closes the box.
    for (;;) {
        int16_t x = 0, y = 0;
        if (PollClick(x, y)) break;
        if (KbdHit()) {
            ReadWholeKey();
            break;
        }
        PlatIdle();
    }
    RestoreRect(saved);
    ReloadScreenSet();
    RefreshScreen();
}
