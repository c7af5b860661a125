/*
 * Shows the children's names under the menu picture's crest and loops until one is picked or a new
 * one is typed. ChooseProfile fills a Screen, Draw paints the lower area from it, and RowAt turns
 * a pointer position back into one of its lines. The loop has two modes, told apart by typingOn:
 * in one, keys and pointer move the lit line; in the other, keys edit the new name.
 */
#include "shell/profile_screen.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "shell/menu.h"
#include "texts/texts.h"

namespace {
constexpr int16_t kTop = 102;                   // below the crest, as the menu's lines
constexpr int16_t kTitleY = 106, kFirstY = 120;  // the question, then one name a line
constexpr int16_t kRows = 9;                    // names shown at once
constexpr int16_t kNameX = 110;

// The first child's name on this screen: the login name in the font's letters, else "1".
std::string FirstChildName() {
    std::string login;
    // The user may have no passwd entry, in which case login stays empty and "1" is shown. A login
    // "kid-room_01" is shown as "kidroom01".
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) login = pw->pw_name;
    std::string shown;
    for (const char c : login)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) shown += c;
    shown = shown.substr(0, 12);
    return shown.empty() ? "1" : shown;
}

// Draw and ChooseProfile know the new name's line by its being last, so nothing may be added to
// names after it.
struct Screen {
    std::vector<std::string> names;  // as shown; the last line is the new name's
    int16_t first = 0;               // the first line shown
    std::string typing;              // the new name while it is typed
    bool typingOn = false;
};

int16_t RowY(int16_t row) { return int16_t(kFirstY + 10 * row); }

void Draw(const Screen& s, int16_t lit) {
    FillRect(0, kTop, 319, 199, 0);
    SetTextColour(1, kMenuHighlight, 0);
    const std::string title = kWhoIsLearning[size_t(currentLanguage)];
    DrawTextNoRefresh(1, int16_t(160 - TextWidth(title) / 2), kTitleY, title);
    for (int16_t row = 0; row < kRows && s.first + row < int16_t(s.names.size()); ++row) {
        const int16_t i = int16_t(s.first + row);
        const bool isNew = i == int16_t(s.names.size()) - 1;
        const std::string text = isNew && s.typingOn ? s.typing : s.names[size_t(i)];
        SetTextColour(1, i == lit ? kMenuHighlight : isNew ? kMenuMarked + 1 : kMenuPlain, 0);
        // The width drawn places the cursor: a name 30 wide puts the bar at x 141 to 145.
        const int16_t w = DrawTextNoRefresh(1, kNameX, RowY(row), text);
        // The typing cursor: a bar under the next letter's place.
        if (isNew && s.typingOn) FillRect(int16_t(kNameX + w + 1), int16_t(RowY(row) + 7), int16_t(kNameX + w + 5),
                                          int16_t(RowY(row) + 7), kMenuHighlight);
    }
    if (s.typingOn) {
        SetTextColour(1, kMenuPlain, 0);
        const std::string hint = kTypeYourName[size_t(currentLanguage)];
        DrawTextNoRefresh(1, int16_t(160 - TextWidth(hint) / 2), 190, hint);
    }
    SetTextColourNumber(1, 0, 0);
    RefreshRect(0, kTop, 319, 199);
}

// The row under a point, -1 for none.
int16_t RowAt(const Screen& s, int16_t x, int16_t y) {
    // Points above the list must leave here: the division below rounds towards zero, so y 115
    // would otherwise count as row 0.
    if (x < kNameX - 20 || y < kFirstY - 1) return -1;
    const int16_t row = int16_t((y - kFirstY + 1) / 10);
    return row < kRows && s.first + row < int16_t(s.names.size()) ? int16_t(s.first + row) : -1;
}

bool NameLetter(int16_t k) {
    return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9') || k == ' ';
}
}  // namespace

std::string ChooseProfile(const std::vector<Profile>& profiles) {
    Screen s;
    for (const Profile& p : profiles) s.names.push_back(p.name.empty() ? FirstChildName() : p.name);
    s.names.push_back(kNewPlayer[size_t(currentLanguage)]);
    // Lines below newRow have the same index in names and profiles, which lets a pick index
    // profiles directly.
    const int16_t newRow = int16_t(s.names.size() - 1);
    pointerSprite = 2;
    if (const int16_t r = LoadScreenSet(".\\spr\\_menu.spr"); r != 0) ExitProgram(r);
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    int16_t lit = 0;
    Draw(s, lit);
    RefreshScreen();
    int16_t status = 0, count = 0, x = 0, y = 0;
    // Takes up a click made before the screen was shown, so that it picks nothing.
    GetMousePress(0, status, count, x, y);
    FadePaletteIn(0, 255, 20);
    std::string chosen;
    for (;;) {
        int16_t pick = -1, was = lit;
        const std::string typed = s.typing;
        if (mouseButtons != -1) {
            GetMousePress(0, status, count, x, y);
            const int16_t row = RowAt(s, x, y);
            // A pointer at rest leaves lit alone; otherwise it would undo each arrow key.
            if (row >= 0 && (pointerMoved || count > 0) && !s.typingOn) lit = row;
            if (row >= 0 && count > 0) pick = row;
        }
        const int16_t k = ReadKey(0);
        if (s.typingOn) {
            // Leaves with typingOn still set, which is how the return knows to give the typed
            // name. Enter does nothing on an empty name or one ending in a blank.
            if (k == key::kEnter && IsProfileName(s.typing)) break;
            if (k == key::kEsc) s.typingOn = false;
            if (k == key::kBackspace && !s.typing.empty()) s.typing.pop_back();
            // Refuses a leading or second blank as it is typed, in step with IsProfileName, whose
            // limit is also 12.
            if (NameLetter(k) && s.typing.size() < 12 && !(k == ' ' && (s.typing.empty() || s.typing.back() == ' ')))
                s.typing += char(k);
            if (!s.typingOn || s.typing != typed) Draw(s, lit);
            PlatIdle();
            continue;
        }
        if (k == key::kUp) lit = int16_t(lit > 0 ? lit - 1 : newRow);
        if (k == key::kDown) lit = int16_t(lit < newRow ? lit + 1 : 0);
        if (k == key::kEnter || k == key::kCtrlEnter) pick = lit;
        lit = std::clamp(lit, int16_t(0), newRow);
        // Scrolls just enough to keep lit among the kRows lines: with lit 10, first rises from 0
        // to 2; with lit 1, it falls back to 1.
        s.first = std::clamp(s.first, int16_t(std::max(0, lit - kRows + 1)), lit);
        if (pick == newRow) {
            s.typingOn = true;
            s.typing.clear();
            lit = newRow;
            Draw(s, lit);
        } else if (pick >= 0) {
            // Takes the profile's own name, not the one shown, so the first child comes back as
            // "".
            chosen = profiles[size_t(pick)].name;
            s.typing.clear();
            break;
        } else if (lit != was) {
            Draw(s, lit);
        }
        PlatIdle();
    }
    FadePaletteOut(0, 255, 20);
    UnloadScreenSet();
    return s.typingOn ? s.typing : chosen;
}
