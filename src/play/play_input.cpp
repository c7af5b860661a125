// The play screen's input: the user's move made on the board (mouse, or cursor keys and
// Insert), the icons and function keys, the menu of function keys, the level dialog, the
// space bar while the engine thinks, the promotion question; and the engine's clock.
#include "play/games_pgn.h"
#include "play/play_screen.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "engine/report.h"
#include "engine/search.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "board/square_picking.h"
#include "panel/panel.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

uint8_t PlayRefresh = 1;
int16_t Less12 = 0;
int16_t NewGame = 1;
uint8_t StopPressed = 0;
char EngineName[12] = "Quarnelith";
int16_t MaxPly = 16;
const PlayInput* PlayTabInput = nullptr;
uint8_t DefLevel = 2;

namespace {
constexpr int16_t kWaiting = -1;
constexpr uint8_t kPlain = 0, kHeading = 1;

// Commands by their switch in the input table.
enum : size_t { kSwNewGame = 1, kSwTurn, kSwPlayNow, kSwBack, kSwLevel, kSwHint, kSwSave, kSwLoad, kSwForward };

const char* L(const LangText& t) { return t[size_t(Lang)]; }

bool Allowed(size_t sw) { return PlayTabInput == nullptr || (*PlayTabInput)[sw] == 0; }

// A press the engine's look at the input took while it thought on the user's time; the
// reader takes it first.
struct KeptPress {
    bool kept = false;
    int16_t x = 0, y = 0;
} keptPress;

bool Confirmed(const LangText& question) { return MySure(L(question)) != 0; }

// Lesson 12's answer icon: the restart question. 110 ends the game (restart or menu
// request), -1 goes on waiting.
int16_t Less12Restart() {
    const int16_t a = ReqLess12Repeat();
    if (a == in::kYes) {
        // A click that came while the engine thought and brought the question up belongs to
        // the game left, not to the new one.
        keptPress.kept = false;
        Less12 = in::kYes;
        return in::kMenu;
    }
    return a == in::kMenu ? in::kMenu : kWaiting;
}

// The right arrow ends a lesson-12 game whatever the switches say.
int16_t Forward() {
    if (Less12 != 0) {
        Less12 = in::kRight;
        return in::kMenu;
    }
    return Allowed(kSwForward) ? in::kRight : kWaiting;
}

int16_t Answer(int16_t& level) { return Less12 != 0 ? Less12Restart() : PlayMenu(level); }

int16_t ActOnKey(int16_t k, int16_t& level) {
    switch (k) {
        case key::kCtrlEnter:
            if (!Allowed(kSwPlayNow)) return kWaiting;
            PremiIcon(5, 40, 14);
            return in::kOK;
        case key::kAnswer:
            PremiIcon(80, 11, 18);
            return Answer(level);
        case key::kAltM: return in::kMenu;
        case key::kHelp:
            if (!Allowed(kSwHint)) return kWaiting;
            PremiIcon(51, 11, 17);
            return in::kHelp;
        case key::kF1: return Allowed(kSwNewGame) && Confirmed(_NewGame) ? key::kF1 : kWaiting;
        case key::kF2: return Allowed(kSwTurn) ? key::kF2 : kWaiting;
        case key::kF5:
            if (!Allowed(kSwLevel)) return kWaiting;
            getLevelPlay(level);
            return key::kF5;
        case key::kF7: return Allowed(kSwSave) ? key::kF7 : kWaiting;
        case key::kF8: return Allowed(kSwLoad) && Confirmed(_LoadGame) ? key::kF8 : kWaiting;
        case key::kUp:
        case key::kDown:
        case key::kLeft:
        case key::kRight:
            Sq_Hot = CursorStep(Sq_Hot, k);
            FollowCursor();
            return kWaiting;
        case key::kInsert: return Sq_Hot;
        case key::kCtrlLeft:
            if (!Allowed(kSwBack)) return kWaiting;
            PremiIcon(51, 40, 15);
            return in::kLeft;
        case key::kCtrlRight:
            PremiIcon(80, 40, 16);
            return Forward();
        default: return kWaiting;
    }
}

int16_t ActOnClick(int16_t x, int16_t y, int16_t& level) {
    if (Sq_Hot != kNoSquare) return Sq_Hot;
    if (Allowed(kSwPlayNow) && TestOK(x, y)) return in::kOK;
    if (Allowed(kSwBack) && TestARRSX(x, y)) return in::kLeft;
    if (TestARRDX(x, y)) return Forward();
    if (TestRISP(x, y)) return Answer(level);
    if (Allowed(kSwHint) && TestHELP(x, y)) return in::kHelp;
    return kWaiting;
}

// One poll of the mouse: the cursor follows the pointer when it moves; a press, or the one kept while the
// engine thought, is returned with its place.
bool MousePoll(int16_t& x, int16_t& y) {
    int16_t status = 0, count = 0;
    GetMousePress(0, status, count, x, y);
    if (keptPress.kept) {
        keptPress.kept = false;
        x = keptPress.x;
        y = keptPress.y;
        count = 1;
    }
    if (MMoved || count > 0) {
        Sq_Hot = getSquareId(x, y);
        FollowCursor();
    }
    return count > 0;
}

// While the engine thinks on the user's time the pointer stays on the screen and follows
// the mouse, drawn without the pauses of a poll so that the search goes on between looks;
// it is taken off before the user is read and anything else is drawn.
void PointerFollows() {
    if (MousePresent == -1 || MSi == -1) return;
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouPosition(x, y, buttons);
    const int16_t px = std::clamp<int16_t>(int16_t(x - 4), xLb, xRb), py = std::clamp<int16_t>(int16_t(y - 4), yTb, yBb);
    if (MAct == 1 && px == MxL && py == MyL) return;
    if (MAct == 1) NClrSprite(MBuff);
    NPlotSprite(px, py, MSi, MBuff);
    NRefreshWind(MxL, MyL, int16_t(MxL + 8), int16_t(MyL + 8));
    NRefreshWind(px, py, int16_t(px + 8), int16_t(py + 8));
    MxL = px;
    MyL = py;
    MAct = 1;
}

// The level line of the dialog, in colour 1.
void LevelLine(int16_t level, bool refresh) {
    char s[64];
    std::snprintf(s, sizeof s, L(_ActLevel), int(level));
    settextcolorvga(1, kHeading, 0);
    if (refresh)
        MyTxt(7, s);
    else
        _MyTxt(7, s);
    settextcolorvga(1, kPlain, 0);
}

void SavePanel(WindowSave& rec) {
    try {
        NSaveWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2, rec);
    } catch (const std::bad_alloc&) {
        myexit(-1);
    }
}

// The menu's lines: the key's label in colour 1, the command's name below it.
struct MenuLine {
    size_t sw;
    int16_t line;
    const char* label;
    const LangText* name;
};
constexpr MenuLine kMenu[] = {
    {kSwNewGame, 1, " F1", &_F1}, {kSwTurn, 4, " F2", &_F2},  {kSwLevel, 7, " F5", &_F5},
    {kSwSave, 10, " F7", &_F7},   {kSwLoad, 12, " F8", &_F8},
};
constexpr int16_t kMenuKeys[] = {key::kF1, key::kF2, key::kF5, key::kF7, key::kF8};

// The key of the menu entry shown under a click (its two lines across the panel), or 0.
int16_t MenuEntryAt(int16_t x, int16_t y) {
    if (x < kPanelX1 || x > kPanelX2) return 0;
    for (size_t i = 0; i < std::size(kMenu); ++i) {
        const MenuLine& m = kMenu[i];
        const int16_t top = PanelLineY(m.line);
        if (Allowed(m.sw) && y >= top && y < top + 16) return kMenuKeys[i];
    }
    return 0;
}

// The level dialog's digits: two rows of five on lines 9 and 11, a cell of 18 pixels each.
constexpr int16_t kDigitW = 18, kDigitRow1 = 9, kDigitRow2 = 11;
constexpr int16_t DigitX(int16_t d) { return int16_t(kPanelX1 + 3 + kDigitW * (d % 5)); }
constexpr int16_t DigitLine(int16_t d) { return d < 5 ? kDigitRow1 : kDigitRow2; }

void DrawDigits(int16_t level) {
    for (int16_t d = 0; d <= 9; ++d) {
        const char digit[2] = {char('0' + d), 0};
        settextcolorvga(1, d == level ? kHeading : kPlain, 0);
        _textvga(1, DigitX(d), PanelLineY(DigitLine(d)), digit);
    }
    settextcolorvga(1, kPlain, 0);
}

// The digit under a click, or -1.
int16_t DigitAt(int16_t x, int16_t y) {
    for (int16_t d = 0; d <= 9; ++d) {
        const int16_t top = PanelLineY(DigitLine(d));
        if (x >= DigitX(d) - 3 && x < DigitX(d) - 3 + kDigitW && y >= top - 2 && y < top + 10) return d;
    }
    return -1;
}

// The OK icon's place (the dialog's own set has no pressed look for it).
bool OnOK(int16_t x, int16_t y) { return x >= 5 && x <= 48 && y >= 40 && y <= 65; }
}  // namespace

void MirrorMoveText(CommandText& text) {
    for (size_t i = 0; i < 4; ++i) text[i] = char(i % 2 == 0 ? 137 - text[i] : 105 - text[i]);
}

int16_t _getMouseSquare(int16_t& level) {
    HotSq(Sq_Hot);
    OldSq_Hot = Sq_Hot;
    int16_t r = kWaiting;
    while (r == kWaiting) {
        if (const int16_t k = getKey(0); k != 0) r = ActOnKey(k, level);
        if (r == kWaiting && MousePresent != -1) {
            int16_t x = 0, y = 0;
            if (MousePoll(x, y)) r = ActOnClick(x, y, level);
        }
        if (r == kWaiting) PlatIdle();
    }
    DHotSq(OldSq_Hot);
    return r;
}

namespace {
int16_t ReadPlayerMove(int16_t turned, CommandText& text, int16_t& level, const PlayInput& switches, int16_t plies) {
    StopMs();  // the pointer drawn while the engine thought
    // The space bar counts for this turn only, whatever the lesson-12 question does with it.
    const bool stop = StopPressed != 0;
    StopPressed = 0;
    if (Less12 != 0) {
        NRaster();
        NRefreshScreen();
        // The restart question belongs to the user's turn, not to a space bar that hurries
        // the engine's own move.
        if (MaxPly < plies && analysis == 0) {
            MaxPly = int16_t(MaxPly * 2);
            if (Less12Restart() == in::kMenu) return in::kMenu;
        }
    } else if (PlayRefresh == 1) {
        NFadePaletteIn(0, 255, 6);
        PlayRefresh = 0;
    }
    PlayTabInput = &switches;
    if (stop) return in::kOK;

    int16_t g = _getMouseSquare(level);
    while (g >= 0 && g <= 63) {
        if (IsPiece(g) == -1) {
            g = _getMouseSquare(level);
            continue;
        }
        LightSq(g);
        const int16_t h = _getMouseSquare(level);
        DLightSq();
        if (h < 0 || h > 63) return h;
        if (h == g) {
            g = _getMouseSquare(level);
            continue;
        }
        getNameSquare(g, &text[0]);
        getNameSquare(h, &text[2]);
        if (turned) MirrorMoveText(text);
        return in::kMove;
    }
    return g;
}
}  // namespace

int16_t getPlayerMove(int16_t turned, CommandText& text, int16_t& level, const PlayInput& switches, int16_t plies) {
    GameLogLook(true);
    const int16_t r = ReadPlayerMove(turned, text, level, switches, plies);
    // A new game or a loaded one leaves the game in progress: it is kept first.
    if (r == key::kF1 || r == key::kF8) GameLogKeep();
    return r;
}

int16_t PlayMenu(int16_t& level) {
    SaveTable();
    _ClearTable();
    for (const MenuLine& m : kMenu) {
        if (!Allowed(m.sw)) continue;
        settextcolorvga(1, kHeading, 0);
        _WrTxt(m.line, m.label);
        settextcolorvga(1, kPlain, 0);
        _WrTxt(int16_t(m.line + 1), L(*m.name));
    }
    NRaster();
    NRefreshScreen();
    const int16_t r = getKeyPlay(level);
    RestoreTable();
    return r;
}

int16_t getKeyPlay(int16_t& level) {
    for (;;) {
        int16_t k = getKey(0);
        // An entry can be clicked as well: its key's line or its name's.
        if (MousePresent != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0 && k == 0) k = MenuEntryAt(x, y);
        }
        switch (k) {
            case key::kEsc: return kWaiting;
            case key::kF1:
                if (Allowed(kSwNewGame) && Confirmed(_NewGame)) return key::kF1;
                break;
            case key::kF2:
                if (Allowed(kSwTurn)) return key::kF2;
                break;
            case key::kF5:
                if (Allowed(kSwLevel)) {
                    getLevelPlay(level);
                    return key::kF5;
                }
                break;
            case key::kF7:
                if (Allowed(kSwSave)) return key::kF7;
                break;
            case key::kF8:
                if (Allowed(kSwLoad) && Confirmed(_LoadGame)) return key::kF8;
                break;
            default: break;
        }
        PlatIdle();
    }
}

void getLevelPlay(int16_t& level) {
    NUMyLoadGraph();
    if (const int16_t r = NLoadGraph(".\\spr\\_ms.spr"); r != 0) myexit(r);
    WindowSave panel;
    SavePanel(panel);
    _ClearTable();
    // The question, how to confirm right below it (two lines each), the level on line 7.
    _MyTxt(2, L(_SelLevel));
    _MyTxt(int16_t(2 + WrapLines(L(_SelLevel)).size()), L(_ConfLevel));
    LevelLine(level, false);
    DrawDigits(level);
    NRaster();
    NRefreshScreen();
    // A digit typed or clicked sets the level; Enter, "@", Esc or the OK icon closes. Keys
    // without a character are read whole, so that their scan codes are never taken for
    // digits (Alt+M would read as "2").
    for (;;) {
        int16_t k = getKey(0);
        if (MousePresent != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0 && k == 0) {
                if (OnOK(x, y)) k = key::kEnter;
                else if (const int16_t d = DigitAt(x, y); d >= 0) k = int16_t('0' + d);
            }
        }
        if (k == key::kEsc || k == key::kEnter || k == key::kCtrlEnter || k == '@') break;
        if (k >= '0' && k <= '9') {
            level = int16_t(k - '0');
            DefLevel = uint8_t(level);
            LevelLine(level, false);
            DrawDigits(level);
            MyRefTable();
        }
        if (k == 0) PlatIdle();
    }
    NBackWind(panel);
    MyRefTable();
    if (const int16_t r = MyReload(); r != 0) myexit(r);
}

int16_t StopKey() {
    StopPressed = getKey(0) == ' ' ? 1 : 0;
    return StopPressed;
}

int16_t InputPending() {
    // The engine thinks on the user's time: for the user the program waits. A headless run
    // lets its script go on here as at any wait (the window must not sleep: it only pumps
    // its events, which every look at the keyboard does).
    if (PlatHeadless()) PlatIdle();
    if (KbdHit()) return 1;
    if (keptPress.kept) return 1;
    if (MousePresent == -1) return 0;
    // Only a button event is worth a poll of the mouse, with its pauses.
    if (!MouPending()) {
        PointerFollows();
        return 0;
    }
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);
    if (count > 0) keptPress = {true, x, y};
    return keptPress.kept ? 1 : 0;
}

int16_t PromotePawn(int16_t colour) { return SelPromotePawn(colour == 0 ? 63 : 0); }

int16_t AskPromotePawn() { return MT2ET[size_t(PromotePawn(player))]; }

void SendPlayMsg(const LangText& text) { SendMsg(L(text)); }

uint64_t enginems() {
    // A headless run's clock moves only as the program polls, and the search looks at the
    // clock far more often than at the user: each look costs it a little virtual time, so a
    // search's budget runs out there as in the window (about 640,000 moves a virtual second).
    if (PlatHeadless()) HlWait(100);
    return TimMicros() / 1000;
}
