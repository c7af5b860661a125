/*
 * Turns mouse presses and keys into one set of input codes for the callers. Clicks go through
 * IconAt and keys through ReadKey and KeyToIcon, and both show the pressed icon before its code is
 * returned. The waiting widgets repeat such polls with PlatIdle between them, while the Poll
 * functions look once and return. ReadKey resets menuRequested on entry, so a menu request lasts
 * only until the next read.
 */
#include "input/input.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/pointer.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "texts/texts.h"

int16_t cursorSquare = 70, hotFrameSquare = 70;
uint8_t menuRequested = 0;

namespace {
// An icon: its rectangle (corners included), its code, its pressed sprite drawn at (x1, y1).
struct Icon {
    int16_t x1, y1, x2, y2;
    int16_t code, sprite;
};
constexpr Icon kOkIcon{5, 40, 48, 65, in::kOK, 14};
constexpr Icon kLeftArrowIcon{51, 40, 75, 65, in::kLeft, 15};
constexpr Icon kRightArrowIcon{80, 40, 104, 65, in::kRight, 16};
constexpr Icon kHelpIcon{51, 11, 75, 36, in::kHelp, 17};
constexpr Icon kAnswerIcon{80, 11, 104, 36, in::kAnswer, 18};

constexpr uint32_t kPressedLook = 250;  // ms

// A hit returns only after the pressed look has ended, so the caller acts once the icon is up
// again.
int16_t Hit(const Icon& icon, int16_t x, int16_t y) {
    if (x < icon.x1 || x > icon.x2 || y < icon.y1 || y > icon.y2) return 0;
    ShowIconPressed(icon.x1, icon.y1, icon.sprite);
    return 1;
}

int16_t PressIcon(const Icon& icon) {
    ShowIconPressed(icon.x1, icon.y1, icon.sprite);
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
    // Characters from 0x80 up arrive negative and keys without a character arrive as 256 or more;
    // both are turned away before toupper, which takes only unsigned byte values.
    if (code <= 0 || code > 255) return 0;
    const int c = std::toupper(code);
    if (c == std::toupper(uint8_t(kYesLabel[size_t(currentLanguage)][0]))) return in::kYes;
    if (c == std::toupper(uint8_t(kNoLabel[size_t(currentLanguage)][0]))) return in::kNo;
    return 0;
}

// The yes and no buttons over the top of the panel.
constexpr int16_t kStripX1 = 9, kStripY1 = 69, kStripX2 = 102, kStripY2 = 80;

int16_t YesNoClick(int16_t x, int16_t y) {
    // The gap from x 51 to 59 belongs to neither button and gives 0, so the question stays open.
    if (x < 9 || x > 102 || y < 71 || y > 80) return 0;
    if (x < 51) return in::kYes;
    if (x > 59) return in::kNo;
    return 0;
}

// Shows the buttons, runs `poll` until it answers, puts the strip back.
template <typename Poll>
int16_t YesNo(Poll poll) {
    // The poll must return 0 for anything that is no answer, since any other value, 70 included,
    // ends the loop. The strip is saved before the buttons are drawn and restored before the
    // answer goes back.
    RectSave saved;
    SaveRect(kStripX1, kStripY1, kStripX2, kStripY2, saved);
    FillRect(9, 69, 51, 79, 115);
    FillRect(10, 70, 50, 78, 105);
    FillRect(59, 69, 102, 79, 115);
    FillRect(60, 70, 101, 78, 105);
    SetTextColourNumber(1, 1, 105);
    DrawTextNoRefresh(1, 11, 71, kYesLabel[size_t(currentLanguage)]);
    DrawTextNoRefresh(1, 62, 71, kNoLabel[size_t(currentLanguage)]);
    SetTextColourNumber(1, 0, 0);
    RefreshScreen();
    int16_t r = 0;
    while ((r = poll()) == 0) PlatIdle();
    RestoreRect(saved);
    RefreshScreen();
    return r;
}

bool SquareNameChar(int16_t code) {
    // As unsigned, negative codes become large and fail every range.
    const uint16_t c = uint16_t(code);
    return (c >= 'a' && c <= 'h') || (c >= 'A' && c <= 'H') || (c >= '1' && c <= '8');
}
}  // namespace

int16_t ReadKey(uint8_t wait) {
    menuRequested = 0;
    if (!wait && !KbdHit()) return 0;
    while (!KbdHit()) PlatIdle();
    const uint8_t c = KbdGet();
    // A first byte of 0 announces a key without a character, and the next byte is its scan code: 0
    // then 0x32 gives 0x3200, Alt+M. A character byte such as 0xE9 becomes -23.
    const int16_t code = c == 0 ? int16_t(KbdGet() << 8) : int16_t(int8_t(c));
    if (code == key::kEnd) {
        if (KbdHit()) KbdGet();
        ExitProgram(0);
    }
    if (code == key::kAltM) menuRequested = 1;
    return code;
}

void StartSquareCursor() {
    if (mouseButtons == -1) cursorSquare = hotFrameSquare = 0;
}

void LiftSquareCursor() {
    if (mouseButtons != -1) cursorSquare = hotFrameSquare = 70;  // on no square
}

int16_t TakeKeyOrClick() {
    // One kind of input is taken per call: when a press was waiting, a waiting key stays for the
    // next read.
    if (TakeMousePresses()) return 1;
    if (!KbdHit()) return 0;
    ReadKey(0);
    return 1;
}

int16_t CheckMenuRequest() {
    // A request already noted is returned without reading, so it stays set for later calls and no
    // key is lost.
    if (menuRequested == 0) ReadKey(0);
    return menuRequested;
}

int16_t IsIcon(int16_t code) { return (code >= in::kOK && code <= in::kAnswer) || code == in::kMenu ? 1 : 0; }

void ShowIconPressed(int16_t x, int16_t y, int16_t sprite) {
    // The help and answer icons ring as their display comes; the others click.
    SndPlay(sprite == kHelpIcon.sprite || sprite == kAnswerIcon.sprite ? Sound::help : Sound::icon);
    SpriteSave rec;
    DrawSpriteSaving(x, y, sprite, rec);
    // The area takes in all five icons, which reach x 104 and y 65.
    RefreshRect(0, 0, 114, 75);
    TimDelay(kPressedLook);
    EraseSprite(rec);
    RefreshRect(0, 0, 114, 75);
}

int16_t HitOkIcon(int16_t x, int16_t y) { return Hit(kOkIcon, x, y); }
int16_t HitLeftArrowIcon(int16_t x, int16_t y) { return Hit(kLeftArrowIcon, x, y); }
int16_t HitRightArrowIcon(int16_t x, int16_t y) { return Hit(kRightArrowIcon, x, y); }
int16_t HitAnswerIcon(int16_t x, int16_t y) { return Hit(kAnswerIcon, x, y); }
int16_t HitHelpIcon(int16_t x, int16_t y) { return Hit(kHelpIcon, x, y); }

int16_t IconAt(int16_t x, int16_t y) {
    // The icon rectangles do not overlap, so one click shows at most one pressed icon.
    if (HitOkIcon(x, y)) return in::kOK;
    if (HitLeftArrowIcon(x, y)) return in::kLeft;
    if (HitRightArrowIcon(x, y)) return in::kRight;
    if (HitAnswerIcon(x, y)) return in::kAnswer;
    if (HitHelpIcon(x, y)) return in::kHelp;
    return in::kNothing;
}

int16_t KeyToIcon(int16_t code) {
    switch (code) {
        // Plain Enter is not an icon key here; EditSquareName handles it by itself.
        case key::kCtrlEnter: return PressIcon(kOkIcon);
        case key::kAnswer: return PressIcon(kAnswerIcon);
        case key::kHelp: return PressIcon(kHelpIcon);
        case key::kAltM: return in::kMenu;
        case key::kCtrlLeft: return PressIcon(kLeftArrowIcon);
        case key::kCtrlRight: return PressIcon(kRightArrowIcon);
        default: return 0;
    }
}

int16_t WaitForIcon() {
    // Takes a click or key left from before, so that it does not answer this wait.
    TakeKeyOrClick();
    for (;;) {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) {
            const int16_t r = IconAt(x, y);
            // A click beside the icons is dropped and the wait goes on.
            if (r != in::kNothing) return r;
        } else if (const int16_t r = KeyToIcon(ReadKey(0))) {
            return r;
        }
        PlatIdle();
    }
}

int16_t PollIconOrKey() {
    int16_t x = 0, y = 0;
    if (Clicked(x, y)) return IconAt(x, y);
    if (!KbdHit()) return in::kNone;
    const int16_t r = KeyToIcon(ReadKey(0));
    // Tells a key without an icon (70) from no input at all (200).
    return r ? r : in::kNothing;
}

int16_t PollIconClick() {
    int16_t x = 0, y = 0;
    return Clicked(x, y) ? IconAt(x, y) : in::kNothing;
}

// Keys are read without waiting so that the mouse is looked at too. The loop ends when result gets
// an input code, all of which are positive; text is written on every way out, so leaving by help
// after one letter hands back that letter.
int16_t EditSquareName(std::string& text, int16_t length, int16_t x, int16_t y, uint8_t colour, uint8_t back) {
    if (length < 0) length = 0;
    const size_t n = size_t(length);
    const int16_t fx2 = int16_t(x + 8 * length + 2);
    SetTextColourNumber(1, colour, back);
    // The outer box in the text colour is one pixel larger on each side than the box in back,
    // which leaves a frame. With x 100 and length 2 the frame spans 98 to 118 and the inside 99 to
    // 117.
    FillRect(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 9), kTextColours[colour % kTextColours.size()]);
    FillRect(int16_t(x - 1), int16_t(y - 1), int16_t(x + 8 * length + 1), int16_t(y + 8), back);
    RefreshRect(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 10));
    // The extra byte ends the string when all n places are filled.
    std::vector<char> buf(n + 1, 0);
    // Counts the typed characters; the bytes from here on are zero. With length 0 the field is
    // full from the start.
    size_t pos = 0;
    bool insert = false;
    int16_t result = -1;
    while (result < 0) {
        buf[n] = 0;
        FillRect(int16_t(x - 1), int16_t(y - 1), int16_t(x + 8 * length + 1), int16_t(y + 8), back);
        DrawTextNoRefresh(1, x, y, buf.data());
        RefreshRect(int16_t(x - 2), int16_t(y - 2), fx2, int16_t(y + 10));
        const int16_t k = ReadKey(0);
        if (SquareNameChar(k)) {
            if (pos < n) {
                if (insert)
                    for (size_t i = n - 1; i > pos; --i) buf[i] = buf[i - 1];
                buf[pos++] = char(std::toupper(k));
            }
        } else {
            switch (k) {
                case 0: {
                    const int16_t r = PollIconClick();
                    // OK counts only when the field is full, though its pressed look has already
                    // been shown; the other icons leave at any time.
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
                    // Enter and Ctrl+Enter on an unfinished name do nothing, without even the
                    // pressed look.
                    if (pos == n) result = PressIcon(kOkIcon);
                    break;
                case key::kEsc:
                    std::fill(buf.begin(), buf.end(), 0);
                    pos = 0;
                    break;
                case key::kAnswer: result = PressIcon(kAnswerIcon); break;
                case key::kHelp: result = PressIcon(kHelpIcon); break;
                case key::kAltM: result = in::kMenu; break;
                case key::kInsert: insert = !insert; break;
                case key::kDelete:
                    if (pos < n) {
                        for (size_t i = pos; i + 1 < n; ++i) buf[i] = buf[i + 1];
                        buf[n - 1] = 0;
                    }
                    break;
                case key::kCtrlLeft: result = PressIcon(kLeftArrowIcon); break;
                case key::kCtrlRight: result = PressIcon(kRightArrowIcon); break;
                default: break;
            }
        }
        // A key read is shown at once: the wait comes only when there was nothing to read.
        if (result < 0 && k == 0) PlatIdle();
    }
    SetTextColourNumber(1, 0, 0);
    text = buf.data();
    return result;
}

int16_t AskYesNoOrIcon() {
    return YesNo([] {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) {
            const int16_t r = IconAt(x, y);
            // Code 70 must not reach YesNo, which would take it for an answer, so a click beside
            // the icons is tried on the yes and no buttons instead.
            return r != in::kNothing ? r : YesNoClick(x, y);
        }
        if (!KbdHit()) return int16_t(0);
        // The key is taken off the queue once and then tested both ways, icons first.
        const int16_t k = ReadKey(0);
        if (const int16_t r = KeyToIcon(k)) return r;
        return YesNoKey(k);
    });
}

// The icons are not looked at here, by click or key, but Alt+M still ends the question with 110.
int16_t AskYesNo() {
    return YesNo([] {
        int16_t x = 0, y = 0;
        if (Clicked(x, y)) return YesNoClick(x, y);
        // The cast keeps the return types of the lambda alike; a plain 0 would be an int and would
        // not compile.
        if (!KbdHit()) return int16_t(0);
        const int16_t k = ReadKey(0);
        if (k == key::kAltM) return in::kMenu;
        return YesNoKey(k);
    });
}
