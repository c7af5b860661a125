#include "panel/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

uint8_t prcolare = 102, prcolbke = 105;
WindowSave BuffTable;

namespace {
constexpr size_t kMaxWrapped = 399;  // characters of a text the wrapper reads
constexpr size_t kMaxWords = 31;     // words on one line
constexpr uint32_t kBlink = 250;     // ms on and off of "RIGHT !" and "WRONG !"
constexpr const char* kBlanks = "           ";  // eleven

// Text colour numbers the framework uses.
constexpr uint8_t kPlain = 0, kHeading = 1, kFeedback = 6, kCounter = 7, kPrompt = 8;

std::string Str(std::string_view s) { return std::string(s); }

// The texts of the current language.
const char* L(const LangText& t) { return t[size_t(Lang)]; }

// The width a line may hold, cut at the end as the line writer cuts it.
std::string FitLine(std::string_view text) {
    std::string s = Str(text.substr(0, kLineChars));
    while (!s.empty() && TestLen(s) > kPanelWidth) s.pop_back();
    return s;
}

void Blink(const LangText& t) {
    settextcolorvga(1, kFeedback, 0);
    DelLine(9);
    for (int i = 0; i < 3; ++i) {
        WrTxt(9, L(t));
        TimDelay(kBlink);
        DelLine(9);
        TimDelay(kBlink);
    }
    settextcolorvga(1, kPlain, 0);
}

// The pop-ups draw over the screen with their own set loaded, then give the screen its set
// and pointer back.
void LoadPopupSet() {
    NUMyLoadGraph();
    MSi = 20;
    if (const int16_t r = NLoadGraph(".\\spr\\_ms.spr"); r != 0) myexit(r);
}

void ReloadScreenSet() {
    if (const int16_t r = MyReload(); r != 0) myexit(r);
}

// One byte from the keyboard, waiting; a key without a character is taken whole.
uint8_t ReadWholeKey() {
    while (!KbdHit()) PlatIdle();
    const uint8_t c = KbdGet();
    if (c == 0) KbdGet();
    return c;
}
}  // namespace

void MyRefTable() {
    NRaster();
    NRefreshWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2);
}

void MyRefLine(int16_t n) { NRefreshWind(kPanelX1, PanelLineY(n), kPanelX2, int16_t(PanelLineY(n) + 8)); }

int16_t TestLen(std::string_view text) { return TextWidth(Str(text)); }

void _DelLine(int16_t n) {
    if (n < 1 || n > 13) return;
    _textvga(1, 9, PanelLineY(n), kBlanks);
    _textvga(1, 15, PanelLineY(n), kBlanks);
}

void DelLine(int16_t n) {
    _DelLine(n);
    if (n >= 1 && n <= 13) MyRefLine(n);
}

void _WrTxt(int16_t n, std::string_view text) {
    if (n < 1 || n > 13 || text.empty()) return;
    const std::string line = FitLine(text);
    _DelLine(n);
    _textvga(1, kPanelX1, PanelLineY(n), line);
}

void WrTxt(int16_t n, std::string_view text) {
    _WrTxt(n, text);
    MyRefTable();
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
        if (TestLen(measured) <= kPanelWidth) {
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

void _MyTxt(int16_t n, std::string_view text) {
    for (const std::string& line : WrapLines(text)) _WrTxt(n++, line);
}

void MyTxt(int16_t n, std::string_view text) {
    _MyTxt(n, text);
    MyRefTable();
}

void _ClearTable() { NFillWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2, 0); }

void ClearTable() {
    _ClearTable();
    MyRefTable();
}

void SaveTable() { NSaveWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2, BuffTable); }

void _RestoreTable() {
    NBackWind(BuffTable);
    BuffTable = WindowSave{};
}

void RestoreTable() {
    _RestoreTable();
    NRaster();
    NRefreshScreen();
}

void TextContinue() {
    const char* t = L(t0000);
    const int16_t w = TestLen(t);
    settextcolorvga(1, kPrompt, 0);
    _textvga(1, int16_t(55 - w / 2), PanelLineY(13), t);
    MyRefLine(13);
    settextcolorvga(1, kPlain, 0);
}

std::string ExXdiYText(int16_t number, int16_t count) {
    char s[64];
    std::snprintf(s, sizeof s, "%s %d %s%d", L(t0004), number, L(t00041), count);
    return s;
}

std::string PointsText(int16_t points) {
    char s[64];
    std::snprintf(s, sizeof s, "%s %d", L(t0001), points);
    return s;
}

std::string ScoreText(int16_t total, int16_t percentage) {
    char s[64];
    std::snprintf(s, sizeof s, "%s%d %s%d", L(t0002), total, L(t0003), percentage);
    return s;
}

void _WriteExXdiY(int16_t number, int16_t count) {
    _DelLine(10);
    settextcolorvga(1, kCounter, 0);
    _WrTxt(10, ExXdiYText(number, count));
    settextcolorvga(1, kPlain, 0);
}

void WriteExXdiY(int16_t number, int16_t count) {
    _WriteExXdiY(number, count);
    MyRefTable();
}

void _WriteScore(int16_t points, int16_t total, int16_t percentage) {
    _DelLine(11);
    _DelLine(12);
    settextcolorvga(1, kCounter, 0);
    _WrTxt(11, PointsText(points));
    settextcolorvga(1, kHeading, 0);
    _WrTxt(12, ScoreText(total, percentage));
    settextcolorvga(1, kPlain, 0);
}

void WriteScore(int16_t points, int16_t total, int16_t percentage) {
    _WriteScore(points, total, percentage);
    MyRefTable();
}

void WriteScoreEnd(int16_t total, int16_t percentage) {
    settextcolorvga(1, kHeading, 0);
    _WrTxt(11, ScoreText(total, percentage));
    MyRefTable();
    settextcolorvga(1, kPlain, 0);
}

void RispOk() { Blink(t0005); }

void RispWrong() { Blink(t0006); }

void Riprova() { WrTxt(9, L(t0007)); }

int16_t OkContinue() {
    _ClearTable();
    settextcolorvga(1, kHeading, 0);
    _WrTxt(2, L(t0184));
    BackCol();
    _WrTxt(3, L(t0183));
    settextcolorvga(1, kHeading, 0);
    _WrTxt(5, L(t0182));
    BackCol();
    _WrTxt(6, L(t0181));
    NRefreshScreen();
    for (;;) {
        if (MenuR()) return in::kRight;
        const int16_t r = getMouseIcon();
        if (r == in::kLeft || r == in::kRight) return r;
    }
}

int16_t SeconSerie() {
    _ClearTable();
    _MyTxt(1, L(t0190));
    MyRefTable();
    // A menu request is looked for once: inside the loop the icon poll answers Alt+M itself,
    // and asking MenuR there would eat every other key.
    if (MenuR()) return in::kRight;
    for (;;) {
        const int16_t r = __getMouseIcon();
        if (r == in::kOK) return in::kLeft;
        if (r != in::kNone) return in::kRight;
        PlatIdle();
    }
}

void WrRepEx() {
    ClearTable();
    _MyTxt(1, L(t0161));
    NRefreshScreen();
}

void WrRepLess() {
    ClearTable();
    _MyTxt(2, L(t0170));
    NRefreshScreen();
}

namespace {
// The answers of the question box, where they can be clicked: 1 yes, 0 no, -1 elsewhere.
constexpr int16_t kSureY = 100, kYesX = 90, kNoX = 120;

int16_t SureClick(int16_t x, int16_t y) {
    if (y < kSureY - 2 || y > kSureY + 9) return -1;
    const int16_t yesEnd = int16_t(kYesX + TestLen(L(YL)) + 2), noEnd = int16_t(kNoX + TestLen(L(NL)) + 2);
    if (x >= kYesX - 2 && x <= std::min<int16_t>(yesEnd, kNoX - 4)) return 1;
    if (x >= kNoX - 2 && x <= noEnd) return 0;
    return -1;
}

// One look at the mouse: true when a press was reported, with its place.
bool PopupClick(int16_t& x, int16_t& y) {
    if (MousePresent == -1) return false;
    int16_t status = 0, count = 0;
    GetMousePress(0, status, count, x, y);
    return count > 0;
}
}  // namespace

int16_t MySure(std::string_view text) {
    LoadPopupSet();
    WindowSave saved;
    NSaveWind(78, 58, 242, 142, saved);
    NFillWind(78, 58, 242, 142, prcolare);
    NFillWind(80, 60, 240, 140, prcolbke);
    textcolorvga(1, prcolare, prcolbke);
    _textvga(1, 90, 80, Str(text));
    _textvga(1, 90, 90, L(t0001end));
    _textvga(1, kYesX, kSureY, L(YL));
    _textvga(1, kNoX, kSureY, L(NL));
    BackCol();
    NRefreshScreen();
    // The first letter of an answer, or a click on it. A key without a character is read
    // whole, so that its scan code cannot reach the next reader as a character of its own.
    bool yes = false;
    for (;;) {
        int16_t x = 0, y = 0;
        if (PopupClick(x, y)) {
            if (const int16_t a = SureClick(x, y); a >= 0) {
                yes = a == 1;
                break;
            }
        }
        if (KbdHit()) {
            const uint8_t c = ReadWholeKey();
            yes = c != 0 && std::toupper(c) == std::toupper(uint8_t(L(YL)[0]));
            break;
        }
        PlatIdle();
    }
    NBackWind(saved);
    NRefreshScreen();
    ReloadScreenSet();
    return yes ? 1 : 0;
}

void SendMsg(std::string_view text) {
    LoadPopupSet();
    const std::string t = Str(text);
    const int16_t w = TestLen(t);
    const int16_t x1 = int16_t(160 - w / 2 - 20), x2 = int16_t(180 + w / 2);
    WindowSave saved;
    NSaveWind(x1, 70, x2, 130, saved);
    NFillWind(x1, 70, x2, 130, 102);
    NFillWind(int16_t(x1 + 1), 71, int16_t(x2 - 1), 129, prcolbke);
    textcolorvga(1, prcolare, prcolbke);
    _textvga(1, int16_t(160 - w / 2), 96, t);
    BackCol();
    NRefreshScreen();
    KeyPress();
    // The mouse is read as every wait reads it (the release of the click that made the move
    // included), so that a press after it closes the box.
    for (;;) {
        int16_t x = 0, y = 0;
        if (PopupClick(x, y)) break;
        if (KbdHit()) {
            ReadWholeKey();
            break;
        }
        PlatIdle();
    }
    NBackWind(saved);
    ReloadScreenSet();
    NRefreshScreen();
}
