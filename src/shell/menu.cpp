#include "shell/menu.h"

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/sound.h"
#include "texts/texts.h"

std::array<uint8_t, 24> menuLineMarked{};

namespace {
constexpr int16_t kMenuTop = 102;   // the menu area starts here
constexpr int16_t kEmptyLine = 22;  // the line that is never chosen
}  // namespace

void WriteMenuLine(int16_t line, uint8_t colour) {
    const bool left = line < 12;
    const int16_t y = int16_t(kMenuTop + 8 * (left ? line : line - 12));
    SetTextColour(1, colour, 0);
    DrawTextNoRefresh(1, left ? 1 : 160, y, kMenuNumbers[size_t(line)]);
    DrawTextNoRefresh(1, left ? 26 : 185, y, (*kMenuTitles[size_t(line)])[size_t(currentLanguage)]);
    RefreshRect(0, kMenuTop, 319, 199);
    SetTextColourNumber(1, 0, 0);
}

int16_t MenuLineAt(int16_t x, int16_t y) { return int16_t((y - kMenuTop) / 8 + (x >= 160 ? 12 : 0)); }

void HighlightMenuLine(int16_t line) { WriteMenuLine(line, kMenuHighlight); }

void UnhighlightMenuLine(int16_t line) { WriteMenuLine(line, menuLineMarked[size_t(line)] ? kMenuMarked : kMenuPlain); }

int16_t MenuStep(int16_t line, int16_t k) {
    switch (k) {
        case key::kUp:
            --line;
            if (line == kEmptyLine) line = 21;
            if (line < 0) line = 23;
            return line;
        case key::kDown: return line >= 23 ? 0 : int16_t(line + 1);
        case key::kLeft: return line >= 12 ? int16_t(line - 12) : line;
        case key::kRight: return line < 12 ? int16_t(line + 12 > 23 ? 23 : line + 12) : line;
        default: return line;
    }
}

int16_t RunMenu(int16_t n) {
    pointerSprite = 2;
    if (const int16_t r = LoadScreenSet(".\\spr\\_menu.spr"); r != 0) ExitProgram(r);
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    FillRect(0, kMenuTop, 319, 199, 0);
    RefreshScreen();
    for (int16_t l = 0; l < 24; ++l) UnhighlightMenuLine(l);
    HighlightMenuLine(n);
    ReadKey(0);
    SetMouseYBound(kMenuTop, 198);
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);  // a click from before the menu does not count
    FadePaletteIn(0, 255, 20);
    int16_t shown = n, line = n;
    for (;;) {
        int16_t chosen = 0;
        if (mouseButtons != -1) {
            GetMousePress(0, status, count, x, y);
            if (pointerMoved || count > 0) line = MenuLineAt(x, y);
            chosen = count;
        }
        const int16_t k = ReadKey(0);
        if (k == key::kEnter || k == key::kCtrlEnter) chosen = 1;
        line = MenuStep(line, k);
        if (line == kEmptyLine) line = 23;
        if (line != shown) {
            UnhighlightMenuLine(shown);
            HighlightMenuLine(line);
            shown = line;
        }
        if (chosen > 0 && line != kEmptyLine) break;
        PlatIdle();
    }
    SndPlay(Sound::icon);  // a lesson chosen clicks as an icon does
    FadePaletteOut(0, 255, 20);
    SetMouseYBound(0, 199);
    UnloadScreenSet();
    return line;
}
