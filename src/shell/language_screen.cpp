#include "shell/language_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/pointer.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/program_exit.h"

namespace {
// The labels under the five flags, in the order of the language numbers.
constexpr const char* kLabels = "   I      GB      F       D       E";
constexpr int16_t kLabelsX = 20, kLabelsY = 150;
constexpr uint8_t kLabelColour = 240, kOfferedColour = 172, kScreenColour = 209;  // the menu's plain and lit
constexpr uint8_t kEnter = 13;

// The label line, the offered language's label (-1: none) lit. Drawn in three pieces whose
// blanks stay with them, so the line still reads as one.
void WriteLabels(int16_t offered) {
    const std::string labels = kLabels;
    size_t at = labels.size(), end = labels.size();
    for (int16_t l = 0; l <= offered; ++l) {
        at = labels.find_first_not_of(' ', l == 0 ? 0 : end);
        end = std::min(labels.find(' ', at), labels.size());
    }
    int16_t x = kLabelsX;
    const std::pair<std::string, uint8_t> pieces[] = {{labels.substr(0, at), kLabelColour},
                                                      {labels.substr(at, end - at), kOfferedColour},
                                                      {labels.substr(end), kLabelColour}};
    for (const auto& [text, colour] : pieces) {
        if (text.empty()) continue;
        SetTextColour(1, colour, kScreenColour);
        x = int16_t(x + DrawTextNoRefresh(1, x, kLabelsY, text));
    }
}

// Click zones over the labels: x ranges by language, one strip of y.
struct Zone {
    int16_t x1, x2;
};
constexpr Zone kZones[5]{{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}};
constexpr int16_t kZoneY1 = 120, kZoneY2 = 140;

// The language a key byte chooses, or −1. Keys without a character come as a 0 and their
// scan code, each looked at on its own (so Home, PgUp and F10 choose too).
int16_t LanguageOfKey(uint8_t c) {
    switch (c) {
        case 'I': case 'i': return 0;
        case 'G': case 'g': return 1;
        case 'F': case 'f': return 2;
        case 'D': case 'd': return 3;
        case 'E': case 'e': return 4;
        default: return -1;
    }
}

int16_t LanguageOfClick(int16_t x, int16_t y) {
    if (y < kZoneY1 || y > kZoneY2) return -1;
    for (int16_t l = 0; l < 5; ++l)
        if (x >= kZones[l].x1 && x <= kZones[l].x2) return l;
    return -1;
}
}  // namespace

int16_t SelectLanguage(int16_t offered) {
    pointerSprite = 2;
    if (LoadScreenSet(".\\spr\\_menu.spr") != 0) ExitProgram(2);
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, kScreenColour);
    DrawSprite(0, 0, 1);
    if (offered < 0 || offered > 4) offered = -1;
    WriteLabels(offered);
    SetTextColourNumber(1, 0, 0);
    RefreshScreen();
    FadePaletteIn(0, 255, 20);
    ShowLoadedPalette();
    int16_t choice = -1;
    while (choice < 0) {
        if (KbdHit()) {
            const uint8_t c = KbdGet();
            choice = c == kEnter ? offered : LanguageOfKey(c);
        } else if (mouseButtons != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0) choice = LanguageOfClick(x, y);
        }
        if (choice < 0) PlatIdle();
    }
    FadePaletteOut(0, 255, 20);
    UnloadScreenSet();
    return choice;
}
