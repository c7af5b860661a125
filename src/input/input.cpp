#include "input/input.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/mouse.h"
#include "panel/panel.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

int16_t Sq_Hot = 70, OldSq_Hot = 70;
uint8_t MenuReq = 0;

namespace {
// An icon: its rectangle (corners included), its code, its pressed sprite drawn at (x1, y1).
struct Icon {
    int16_t x1, y1, x2, y2;
    int16_t code, sprite;
};
constexpr Icon kOK{5, 40, 48, 65, in::kOK, 14};
constexpr Icon kArrLeft{51, 40, 75, 65, in::kLeft, 15};
constexpr Icon kArrRight{80, 40, 104, 65, in::kRight, 16};
constexpr Icon kHelpIcon{51, 11, 75, 36, in::kHelp, 17};
constexpr Icon kAnswerIcon{80, 11, 104, 36, in::kAnswer, 18};

constexpr uint32_t kPressedLook = 250;  // ms
constexpr uint16_t kBlinkTicks = 15;

int16_t Hit(const Icon& icon, int16_t x, int16_t y) {
    if (x < icon.x1 || x > icon.x2 || y < icon.y1 || y > icon.y2) return 0;
    PremiIcon(icon.x1, icon.y1, icon.sprite);
    return 1;
}

int16_t Press(const Icon& icon) {
    PremiIcon(icon.x1, icon.y1, icon.sprite);
    return icon.code;
}

// One poll of the left button: true and the position when a press is reported.
bool Clicked(int16_t& x, int16_t& y) {
    int16_t status = 0, count = 0;
    GetMousePress(0, status, count, x, y);
    return count > 0;
}

// The first letters of the current language's "Yes" and "No", as capitals.
int16_t YesNoKey(int16_t code) {
    if (code <= 0 || code > 255) return 0;
    const int c = std::toupper(code);
    if (c == std::toupper(uint8_t(YL[size_t(Lang)][0]))) return in::kYes;
    if (c == std::toupper(uint8_t(NL[size_t(Lang)][0]))) return in::kNo;
    return 0;
}

// The yes and no buttons over the top of the panel.
constexpr int16_t kStripX1 = 9, kStripY1 = 69, kStripX2 = 102, kStripY2 = 80;

int16_t YesNoClick(int16_t x, int16_t y) {
    if (x < 9 || x > 102 || y < 71 || y > 80) return 0;
    if (x < 51) return in::kYes;
    if (x > 59) return in::kNo;
    return 0;
}

// Shows the buttons, runs `poll` until it answers, puts the strip back.
template <typename Poll>
int16_t YesNo(Poll poll) {
    WindowSave saved;
    NSaveWind(kStripX1, kStripY1, kStripX2, kStripY2, saved);
    NFillWind(9, 69, 51, 79, 115);
    NFillWind(10, 70, 50, 78, 105);
    NFillWind(59, 69, 102, 79, 115);
    NFillWind(60, 70, 101, 78, 105);
    settextcolorvga(1, 1, 105);
    _textvga(1, 11, 71, YL[size_t(Lang)]);
    _textvga(1, 62, 71, NL[size_t(Lang)]);
    settextcolorvga(1, 0, 0);
    NRefreshScreen();
    int16_t r = 0;
    while ((r = poll()) == 0) PlatIdle();
    NBackWind(saved);
    NRefreshScreen();
    return r;
}

bool SquareNameChar(int16_t code) {
    const uint16_t c = uint16_t(code);
    return (c >= 'a' && c <= 'h') || (c >= 'A' && c <= 'H') || (c >= '1' && c <= '8');
}
}  // namespace

int16_t getKey(uint8_t wait) {
    MenuReq = 0;
    if (!wait && !KbdHit()) return 0;
    while (!KbdHit()) PlatIdle();
    const uint8_t c = KbdGet();
    const int16_t code = c == 0 ? int16_t(KbdGet() << 8) : int16_t(int8_t(c));
    if (code == key::kEnd) {
        if (KbdHit()) KbdGet();
        myexit(0);
    }
    if (code == key::kAltM) MenuReq = 1;
    return code;
}

int16_t KeyPress() {
    if (MousePress()) return 1;
    if (!KbdHit()) return 0;
    getKey(0);
    return 1;
}

int16_t MenuR() {
    if (MenuReq == 0) getKey(0);
    return MenuReq;
}

int16_t IsIcon(int16_t code) { return (code >= in::kOK && code <= in::kAnswer) || code == in::kMenu ? 1 : 0; }

void PremiIcon(int16_t x, int16_t y, int16_t sprite) {
    SpriteSave rec;
    NPlotSprite(x, y, sprite, rec);
    NRefreshWind(0, 0, 114, 75);
    TimDelay(kPressedLook);
    NClrSprite(rec);
    NRefreshWind(0, 0, 114, 75);
}

int16_t TestOK(int16_t x, int16_t y) { return Hit(kOK, x, y); }
int16_t TestARRSX(int16_t x, int16_t y) { return Hit(kArrLeft, x, y); }
int16_t TestARRDX(int16_t x, int16_t y) { return Hit(kArrRight, x, y); }
int16_t TestRISP(int16_t x, int16_t y) { return Hit(kAnswerIcon, x, y); }
int16_t TestHELP(int16_t x, int16_t y) { return Hit(kHelpIcon, x, y); }

int16_t TestIcons(int16_t x, int16_t y) {
    if (TestOK(x, y)) return in::kOK;
    if (TestARRSX(x, y)) return in::kLeft;
    if (TestARRDX(x, y)) return in::kRight;
    if (TestRISP(x, y)) return in::kAnswer;
    if (TestHELP(x, y)) return in::kHelp;
    return in::kNothing;
}

int16_t KeyToIcon(int16_t code) {
    switch (code) {
        case key::kCtrlEnter: return Press(kOK);
        case key::kAnswer: return Press(kAnswerIcon);
        case key::kHelp: return Press(kHelpIcon);
        case key::kAltM: return in::kMenu;
        case key::kCtrlLeft: return Press(kArrLeft);
        case key::kCtrlRight: return Press(kArrRight);
        default: return 0;
    }
}

int16_t getMouseIcon() {
    KeyPress();
    for (;;) {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) {
            const int16_t r = TestIcons(x, y);
            if (r != in::kNothing) return r;
        } else if (const int16_t r = KeyToIcon(getKey(0))) {
            return r;
        }
        PlatIdle();
    }
}

int16_t __getMouseIcon() {
    int16_t x = 0, y = 0;
    if (Clicked(x, y)) return TestIcons(x, y);
    if (!KbdHit()) return in::kNone;
    const int16_t r = KeyToIcon(getKey(0));
    return r ? r : in::kNothing;
}

int16_t _getMouseIcon() {
    int16_t x = 0, y = 0;
    return Clicked(x, y) ? TestIcons(x, y) : in::kNothing;
}

int16_t getContinueSosp() {
    uint16_t blink = uint16_t(NClock() + kBlinkTicks);
    KeyPress();
    DelLine(13);
    TextContinue();
    bool shown = true;
    int16_t r;
    for (;;) {
        if (NClockReached(uint16_t(blink + 1))) {
            DelLine(13);
            if (!shown) TextContinue();
            shown = !shown;
            blink = uint16_t(NClock() + kBlinkTicks);
        }
        r = __getMouseIcon();
        if (r != in::kNone) break;
        PlatIdle();
    }
    DelLine(13);
    return r;
}

int16_t gened(std::string& text, int16_t length, int16_t x, int16_t y, uint8_t colour, uint8_t back) {
    if (length < 0) length = 0;
    const size_t n = size_t(length);
    const int16_t fx2 = int16_t(x + 8 * length + 2);
    settextcolorvga(1, colour, back);
    NFillWind(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 9), colarr[colour % colarr.size()]);
    NFillWind(int16_t(x - 1), int16_t(y - 1), int16_t(x + 8 * length + 1), int16_t(y + 8), back);
    NRefreshWind(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 10));
    std::vector<char> buf(n + 1, 0);
    size_t pos = 0;
    bool insert = false;
    int16_t result = -1;
    while (result < 0) {
        buf[n] = 0;
        NFillWind(int16_t(x - 1), int16_t(y - 1), int16_t(x + 8 * length + 1), int16_t(y + 8), back);
        _textvga(1, x, y, buf.data());
        NRefreshWind(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 10));
        const int16_t k = getKey(0);
        if (SquareNameChar(k)) {
            if (pos < n) {
                if (insert)
                    for (size_t i = n - 1; i > pos; --i) buf[i] = buf[i - 1];
                buf[pos++] = char(std::toupper(k));
            }
        } else {
            switch (k) {
                case 0: {
                    const int16_t r = _getMouseIcon();
                    if (r != in::kNothing && (r != in::kOK || pos == n)) result = r;
                    break;
                }
                case key::kBackspace:
                case key::kCtrlBackspace:
                    if (pos > 0) {
                        --pos;
                        for (size_t i = pos; i + 1 < n; ++i) buf[i] = buf[i + 1];
                        buf[n - 1] = 0;
                    }
                    break;
                case key::kEnter:
                case key::kCtrlEnter:
                    if (pos == n) result = Press(kOK);
                    break;
                case key::kEsc:
                    std::fill(buf.begin(), buf.end(), 0);
                    pos = 0;
                    break;
                case key::kAnswer: result = Press(kAnswerIcon); break;
                case key::kHelp: result = Press(kHelpIcon); break;
                case key::kAltM: result = in::kMenu; break;
                case key::kInsert: insert = !insert; break;
                case key::kDelete:
                    if (pos < n) {
                        for (size_t i = pos; i + 1 < n; ++i) buf[i] = buf[i + 1];
                        buf[n - 1] = 0;
                    }
                    break;
                case key::kCtrlLeft: result = Press(kArrLeft); break;
                case key::kCtrlRight: result = Press(kArrRight); break;
                default: break;
            }
        }
        if (result < 0) PlatIdle();
    }
    settextcolorvga(1, 0, 0);
    text = buf.data();
    return result;
}

int16_t getYN() {
    return YesNo([] {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) {
            const int16_t r = TestIcons(x, y);
            return r != in::kNothing ? r : YesNoClick(x, y);
        }
        if (!KbdHit()) return int16_t(0);
        const int16_t k = getKey(0);
        if (const int16_t r = KeyToIcon(k)) return r;
        return YesNoKey(k);
    });
}

int16_t getYNSosp() {
    return YesNo([] {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) return YesNoClick(x, y);
        if (!KbdHit()) return int16_t(0);
        const int16_t k = getKey(0);
        if (k == key::kAltM) return in::kMenu;
        return YesNoKey(k);
    });
}
