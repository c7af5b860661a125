// The play screen's input: the user's move made on the board (mouse, or cursor keys and
// Insert), the icons and function keys, the menu of function keys, the level dialog, the
// space bar while the engine thinks, the promotion question, an exercise's question.
#include "play/games_pgn.h"
#include "play/play_screen.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "board/board_view.h"
#include "engine/game_driver.h"
#include "engine/search.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/pointer.h"
#include "board/square_picking.h"
#include "panel/panel.h"
#include "platform/busy.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "texts/texts.h"
#include "font/font.h"

uint8_t fadeInOnNextTurn = 1;
int16_t newGameRequested = 1;
uint8_t spaceBarPressed = 0;
char engineName[12] = "Quarnelith";
std::string playerName;
const PlaySwitches* readerSwitches = nullptr;
uint8_t defaultLevel = 2;
const ExerciseRules* exerciseRules = nullptr;
ExerciseEnd exerciseEnd = ExerciseEnd::Played;

namespace {
constexpr int16_t kKeepWaiting = -1;
constexpr uint8_t kPlain = 0, kHeading = 1;

// Commands by their switch in the input table.
enum : size_t {
    kSwitchNewGame = 1, kSwitchTurn, kSwitchPlayNow, kSwitchBack, kSwitchLevel, kSwitchHint, kSwitchSave, kSwitchLoad,
    kSwitchForward
};

const char* Localized(const LangText& t) { return t[size_t(currentLanguage)]; }

bool CommandAllowed(size_t switchIndex) { return readerSwitches == nullptr || (*readerSwitches)[switchIndex] == 0; }

// A press the engine's look at the input took while it thought on the user's time; the
// reader takes it first.
struct KeptPress {
    bool kept = false;
    int16_t x = 0, y = 0;
} keptPress;

bool Confirmed(const LangText& question) { return AskAreYouSure(Localized(question)) != 0; }

// F1 asks first; the new game is heard as it begins.
bool NewGameConfirmed() {
    if (!CommandAllowed(kSwitchNewGame) || !Confirmed(kPlayNewGame)) return false;
    SndPlay(Sound::gameStart);
    return true;
}

// An exercise's question (its answer icon). 110 ends the game (restart or menu request), -1
// goes on waiting.
int16_t ExerciseQuestion() {
    const int16_t a = exerciseRules->askRestart();
    if (a == in::kYes) {
        // A click that came while the engine thought and brought the question up belongs to
        // the game left, not to the new one.
        keptPress.kept = false;
        exerciseEnd = ExerciseEnd::Restart;
        return in::kMenu;
    }
    return a == in::kMenu ? in::kMenu : kKeepWaiting;
}

// The right arrow ends an exercise game whatever the switches say.
int16_t OnRightArrow() {
    if (exerciseRules) {
        exerciseEnd = ExerciseEnd::Skipped;
        return in::kMenu;
    }
    return CommandAllowed(kSwitchForward) ? in::kRight : kKeepWaiting;
}

int16_t OnAnswerIcon(int16_t& level) { return exerciseRules ? ExerciseQuestion() : RunKeyMenu(level); }

int16_t ActOnKey(int16_t k, int16_t& level) {
    switch (k) {
        case key::kCtrlEnter:
            if (!CommandAllowed(kSwitchPlayNow)) return kKeepWaiting;
            ShowIconPressed(5, 40, 14);
            return in::kOK;
        case key::kAnswer:
            ShowIconPressed(80, 11, 18);
            return OnAnswerIcon(level);
        case key::kAltM: return in::kMenu;
        case key::kHelp:
            if (!CommandAllowed(kSwitchHint)) return kKeepWaiting;
            ShowIconPressed(51, 11, 17);
            return in::kHelp;
        case key::kF1: return NewGameConfirmed() ? key::kF1 : kKeepWaiting;
        case key::kF2: return CommandAllowed(kSwitchTurn) ? key::kF2 : kKeepWaiting;
        case key::kF5:
            if (!CommandAllowed(kSwitchLevel)) return kKeepWaiting;
            RunLevelDialog(level);
            return key::kF5;
        case key::kF7: return CommandAllowed(kSwitchSave) ? key::kF7 : kKeepWaiting;
        case key::kF8: return CommandAllowed(kSwitchLoad) && Confirmed(kPlayLoadingGame) ? key::kF8 : kKeepWaiting;
        case key::kUp:
        case key::kDown:
        case key::kLeft:
        case key::kRight:
            cursorSquare = CursorStep(cursorSquare, k);
            FollowCursor();
            return kKeepWaiting;
        case key::kInsert: return cursorSquare;
        case key::kCtrlLeft:
            if (!CommandAllowed(kSwitchBack)) return kKeepWaiting;
            ShowIconPressed(51, 40, 15);
            return in::kLeft;
        case key::kCtrlRight:
            ShowIconPressed(80, 40, 16);
            return OnRightArrow();
        default: return kKeepWaiting;
    }
}

int16_t ActOnClick(int16_t x, int16_t y, int16_t& level) {
    if (cursorSquare != kNoSquare) return cursorSquare;
    if (CommandAllowed(kSwitchPlayNow) && HitOkIcon(x, y)) return in::kOK;
    if (CommandAllowed(kSwitchBack) && HitLeftArrowIcon(x, y)) return in::kLeft;
    if (HitRightArrowIcon(x, y)) return OnRightArrow();
    if (HitAnswerIcon(x, y)) return OnAnswerIcon(level);
    if (CommandAllowed(kSwitchHint) && HitHelpIcon(x, y)) return in::kHelp;
    return kKeepWaiting;
}

// One poll of the mouse: the cursor follows the pointer when it moves; a press, or the one kept
// while the engine thought, is returned with its place.
bool PollMouse(int16_t& x, int16_t& y) {
    int16_t status = 0, count = 0;
    GetMousePress(0, status, count, x, y);
    if (keptPress.kept) {
        keptPress.kept = false;
        x = keptPress.x;
        y = keptPress.y;
        count = 1;
    }
    if (pointerMoved || count > 0) {
        cursorSquare = SquareAtPixel(x, y);
        FollowCursor();
    }
    return count > 0;
}

// While the engine thinks on the user's time the pointer stays on the screen and follows
// the mouse, drawn without the pauses of a poll so that the search goes on between looks;
// it is taken off before the user is read and anything else is drawn.
void FollowPointer() {
    if (mouseButtons == -1 || pointerSprite == -1) return;
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    MouPosition(x, y, buttons);
    const int16_t px = std::clamp<int16_t>(int16_t(x - 4), pointerMinX, pointerMaxX),
                  py = std::clamp<int16_t>(int16_t(y - 4), pointerMinY, pointerMaxY);
    if (pointerDrawn == 1 && px == pointerX && py == pointerY) return;
    if (pointerDrawn == 1) EraseSprite(underPointer);
    DrawSpriteSaving(px, py, pointerSprite, underPointer);
    RefreshRect(pointerX, pointerY, int16_t(pointerX + 8), int16_t(pointerY + 8));
    RefreshRect(px, py, int16_t(px + 8), int16_t(py + 8));
    pointerX = px;
    pointerY = py;
    pointerDrawn = 1;
}

// The level line of the dialog, in colour 1.
void DrawLevelLine(int16_t level, bool refresh) {
    char s[64];
    std::snprintf(s, sizeof s, Localized(kPlayCurrentLevel), int(level));
    SetTextColourNumber(1, kHeading, 0);
    if (refresh)
        WriteWrappedText(7, s);
    else
        WriteWrappedTextNoRefresh(7, s);
    SetTextColourNumber(1, kPlain, 0);
}

void SavePanel(RectSave& rec) {
    try {
        SaveRect(kPanelX1, kPanelY1, kPanelX2, kPanelY2, rec);
    } catch (const std::bad_alloc&) {
        ExitProgram(-1);
    }
}

// The menu's lines: the key's label in colour 1, the command's name below it.
struct MenuLine {
    size_t switchIndex;
    int16_t line;
    const char* label;
    const LangText* name;
};
constexpr MenuLine kMenu[] = {
    {kSwitchNewGame, 1, " F1", &kPlayF1NewPlay}, {kSwitchTurn, 4, " F2", &kPlayF2RotateTheBoard},
    {kSwitchLevel, 7, " F5", &kPlayF5Level},     {kSwitchSave, 10, " F7", &kPlayF7Save},
    {kSwitchLoad, 12, " F8", &kPlayF8Load},
};
constexpr int16_t kMenuKeys[] = {key::kF1, key::kF2, key::kF5, key::kF7, key::kF8};

// The key of the menu entry shown under a click (its two lines across the panel), or 0.
int16_t MenuEntryAt(int16_t x, int16_t y) {
    if (x < kPanelX1 || x > kPanelX2) return 0;
    for (size_t i = 0; i < std::size(kMenu); ++i) {
        const MenuLine& m = kMenu[i];
        const int16_t top = PanelLineY(m.line);
        if (CommandAllowed(m.switchIndex) && y >= top && y < top + 16) return kMenuKeys[i];
    }
    return 0;
}

// The level dialog's digits: two rows of five on lines 9 and 11, a cell of 18 pixels each.
constexpr int16_t kDigitWidth = 18, kFirstDigitLine = 9, kSecondDigitLine = 11;
constexpr int16_t DigitX(int16_t d) { return int16_t(kPanelX1 + 3 + kDigitWidth * (d % 5)); }
constexpr int16_t DigitLine(int16_t d) { return d < 5 ? kFirstDigitLine : kSecondDigitLine; }

void DrawDigits(int16_t level) {
    for (int16_t d = 0; d <= 9; ++d) {
        const char digit[2] = {char('0' + d), 0};
        SetTextColourNumber(1, d == level ? kHeading : kPlain, 0);
        DrawTextNoRefresh(1, DigitX(d), PanelLineY(DigitLine(d)), digit);
    }
    SetTextColourNumber(1, kPlain, 0);
}

// The digit under a click, or -1.
int16_t DigitAt(int16_t x, int16_t y) {
    for (int16_t d = 0; d <= 9; ++d) {
        const int16_t top = PanelLineY(DigitLine(d));
        if (x >= DigitX(d) - 3 && x < DigitX(d) - 3 + kDigitWidth && y >= top - 2 && y < top + 10) return d;
    }
    return -1;
}

// The OK icon's place (the dialog's own set has no pressed look for it).
bool OnOkIcon(int16_t x, int16_t y) { return x >= 5 && x <= 48 && y >= 40 && y <= 65; }
}  // namespace

void MirrorMoveText(CommandText& text) {
    for (size_t i = 0; i < 4; ++i) text[i] = char(i % 2 == 0 ? 137 - text[i] : 105 - text[i]);
}

int16_t ReadSquareOrCommand(int16_t& level) {
    ShowHotFrame(cursorSquare);
    hotFrameSquare = cursorSquare;
    int16_t r = kKeepWaiting;
    while (r == kKeepWaiting) {
        if (const int16_t k = ReadKey(0); k != 0) r = ActOnKey(k, level);
        if (r == kKeepWaiting && mouseButtons != -1) {
            int16_t x = 0, y = 0;
            if (PollMouse(x, y)) r = ActOnClick(x, y, level);
        }
        if (r == kKeepWaiting) PlatIdle();
    }
    HideHotFrame(hotFrameSquare);
    return r;
}

namespace {
int16_t ReadMoveOrCommand(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches,
                          int16_t plies) {
    HidePointer();  // the pointer drawn while the engine thought
    // The space bar counts for this turn only, whatever an exercise's question does with it.
    const bool stop = spaceBarPressed != 0;
    spaceBarPressed = 0;
    if (exerciseRules) {
        WaitRetrace();
        RefreshScreen();
        // The question belongs to the user's turn, not to a space bar that hurries the
        // engine's own move.
        if (thinkingOwnMove == 0 && exerciseRules->restartDue(plies))
            if (ExerciseQuestion() == in::kMenu) return in::kMenu;
    } else if (fadeInOnNextTurn == 1) {
        FadePaletteIn(0, 255, 6);
        fadeInOnNextTurn = 0;
    }
    readerSwitches = &switches;
    if (stop) return in::kOK;

    int16_t g = ReadSquareOrCommand(level);
    while (g >= 0 && g <= 63) {
        if (PieceShownOn(g) == -1) {
            g = ReadSquareOrCommand(level);
            continue;
        }
        LightSquare(g);
        const int16_t h = ReadSquareOrCommand(level);
        UnlightSquare();
        if (h < 0 || h > 63) return h;
        if (h == g) {
            g = ReadSquareOrCommand(level);
            continue;
        }
        WriteSquareName(g, &text[0]);
        WriteSquareName(h, &text[2]);
        if (boardTurned) MirrorMoveText(text);
        return in::kMove;
    }
    return g;
}
}  // namespace

int16_t ReadUserMove(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches,
                     int16_t plies) {
    GameLogLook(true);
    const int16_t r = ReadMoveOrCommand(boardTurned, text, level, switches, plies);
    // A new game or a loaded one leaves the game in progress: it is kept first.
    if (r == key::kF1 || r == key::kF8) GameLogKeep();
    return r;
}

int16_t RunKeyMenu(int16_t& level) {
    SavePanelArea();
    ClearPanelNoRefresh();
    for (const MenuLine& m : kMenu) {
        if (!CommandAllowed(m.switchIndex)) continue;
        SetTextColourNumber(1, kHeading, 0);
        WritePanelLineNoRefresh(m.line, m.label);
        SetTextColourNumber(1, kPlain, 0);
        WritePanelLineNoRefresh(int16_t(m.line + 1), Localized(*m.name));
    }
    WaitRetrace();
    RefreshScreen();
    const int16_t r = ReadMenuKey(level);
    RestorePanelArea();
    return r;
}

int16_t ReadMenuKey(int16_t& level) {
    for (;;) {
        int16_t k = ReadKey(0);
        // An entry can be clicked as well: its key's line or its name's.
        if (mouseButtons != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0 && k == 0) k = MenuEntryAt(x, y);
        }
        switch (k) {
            case key::kEsc: return kKeepWaiting;
            case key::kF1:
                if (NewGameConfirmed()) return key::kF1;
                break;
            case key::kF2:
                if (CommandAllowed(kSwitchTurn)) return key::kF2;
                break;
            case key::kF5:
                if (CommandAllowed(kSwitchLevel)) {
                    RunLevelDialog(level);
                    return key::kF5;
                }
                break;
            case key::kF7:
                if (CommandAllowed(kSwitchSave)) return key::kF7;
                break;
            case key::kF8:
                if (CommandAllowed(kSwitchLoad) && Confirmed(kPlayLoadingGame)) return key::kF8;
                break;
            default: break;
        }
        PlatIdle();
    }
}

void RunLevelDialog(int16_t& level) {
    UnloadScreenSet();
    if (const int16_t r = LoadSpriteSet(".\\spr\\_ms.spr"); r != 0) ExitProgram(r);
    RectSave panel;
    SavePanel(panel);
    ClearPanelNoRefresh();
    // The question, how to confirm right below it (two lines each), the level on line 7.
    WriteWrappedTextNoRefresh(2, Localized(kPlayChooseYourLevel));
    WriteWrappedTextNoRefresh(int16_t(2 + WrapLines(Localized(kPlayChooseYourLevel)).size()),
                              Localized(kPlayEnterOrOkToConfirm));
    DrawLevelLine(level, false);
    DrawDigits(level);
    WaitRetrace();
    RefreshScreen();
    // A digit typed or clicked sets the level; Enter, "@", Esc or the OK icon closes. Keys
    // without a character are read whole, so that their scan codes are never taken for
    // digits (Alt+M would read as "2").
    for (;;) {
        int16_t k = ReadKey(0);
        if (mouseButtons != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0 && k == 0) {
                if (OnOkIcon(x, y)) k = key::kEnter;
                else if (const int16_t d = DigitAt(x, y); d >= 0) k = int16_t('0' + d);
            }
        }
        if (k == key::kEsc || k == key::kEnter || k == key::kCtrlEnter || k == '@') break;
        if (k >= '0' && k <= '9') {
            level = int16_t(k - '0');
            defaultLevel = uint8_t(level);
            DrawLevelLine(level, false);
            DrawDigits(level);
            RefreshPanel();
        }
        if (k == 0) PlatIdle();
    }
    RestoreRect(panel);
    RefreshPanel();
    if (const int16_t r = ReloadLastScreenSet(); r != 0) ExitProgram(r);
}

int16_t PollSpaceBar() {
    spaceBarPressed = ReadKey(0) == ' ' ? 1 : 0;
    return spaceBarPressed;
}

int16_t InputPending() {
    // The engine thinks on the user's time: for the user the program waits, without sleeping.
    PlatIdleWhileBusy();
    if (KbdHit()) return 1;
    if (keptPress.kept) return 1;
    if (mouseButtons == -1) return 0;
    // Only a button event is worth a poll of the mouse, with its pauses.
    if (!MouPending()) {
        FollowPointer();
        return 0;
    }
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);
    if (count > 0) keptPress = {true, x, y};
    return keptPress.kept ? 1 : 0;
}

int16_t ChoosePromotionCode(int16_t colour) { return ChoosePromotionPiece(colour == 0 ? 63 : 0); }

int16_t AskPromotionType() { return kTypeOfViewCode[size_t(ChoosePromotionCode(player))]; }

void ShowPlayMessage(const LangText& text) { ShowMessageBox(Localized(text)); }
