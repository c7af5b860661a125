#include "shell/menu.h"

#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "font/font.h"

const std::array<const LangText*, 24> menus{
    &tm1000, &tm200a, &tm200b, &tm200c, &tm200d, &tm200e, &tm200f, &tm200g, &tm200h, &tm300a, &tm300b, &tm400a,
    &tm400b, &tm400c, &tm500,  &tm600,  &tm700,  &tm800,  &tm900,  &tm10_00, &tm11_00, &tm12_00, &tm13_00, &tm13_00a,
};
const std::array<const char*, 24> nums{
    tm1000n, tm200an, tm200bn, tm200cn, tm200dn, tm200en, tm200fn, tm200gn, tm200hn, tm300an, tm300bn, tm400an,
    tm400bn, tm400cn, tm500n,  tm600n,  tm700n,  tm800n,  tm900n,  tm10_00n, tm11_00n, tm12_00n, tm13_00n, tm13_00an,
};
std::array<uint8_t, 24> LessSelected{};

namespace {
constexpr int16_t kTop = 102;   // the menu area starts here
constexpr int16_t kEmpty = 22;  // the line that is never chosen
}  // namespace

void WrLine(int16_t line, uint8_t colour) {
    const bool left = line < 12;
    const int16_t y = int16_t(kTop + 8 * (left ? line : line - 12));
    textcolorvga(1, colour, 0);
    _textvga(1, left ? 1 : 160, y, nums[size_t(line)]);
    _textvga(1, left ? 26 : 185, y, (*menus[size_t(line)])[size_t(Lang)]);
    NRefreshWind(0, kTop, 319, 199);
    settextcolorvga(1, 0, 0);
}

int16_t getLine(int16_t x, int16_t y) { return int16_t((y - kTop) / 8 + (x >= 160 ? 12 : 0)); }

void SelectLine(int16_t line) { WrLine(line, kMenuHighlight); }

void DeSelectLine(int16_t line) { WrLine(line, LessSelected[size_t(line)] ? kMenuMarked : kMenuPlain); }

int16_t MenuStep(int16_t line, int16_t k) {
    switch (k) {
        case key::kUp:
            --line;
            if (line == kEmpty) line = 21;
            if (line < 0) line = 23;
            return line;
        case key::kDown: return line >= 23 ? 0 : int16_t(line + 1);
        case key::kLeft: return line >= 12 ? int16_t(line - 12) : line;
        case key::kRight: return line < 12 ? int16_t(line + 12 > 23 ? 23 : line + 12) : line;
        default: return line;
    }
}

int16_t menu(int16_t n) {
    MSi = 2;
    if (const int16_t r = MyLoadGraph(".\\spr\\_menu.spr"); r != 0) myexit(r);
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    NFillWind(0, kTop, 319, 199, 0);
    NRefreshScreen();
    for (int16_t l = 0; l < 24; ++l) DeSelectLine(l);
    SelectLine(n);
    getKey(0);
    SetMouseYBound(kTop, 198);
    int16_t status = 0, count = 0, x = 0, y = 0;
    GetMousePress(0, status, count, x, y);  // a click from before the menu does not count
    NFadePaletteIn(0, 255, 20);
    int16_t shown = n, line = n;
    for (;;) {
        int16_t chosen = 0;
        if (MousePresent != -1) {
            GetMousePress(0, status, count, x, y);
            if (MMoved || count > 0) line = getLine(x, y);
            chosen = count;
        }
        const int16_t k = getKey(0);
        if (k == key::kEnter || k == key::kCtrlEnter) chosen = 1;
        line = MenuStep(line, k);
        if (line == kEmpty) line = 23;
        if (line != shown) {
            DeSelectLine(shown);
            SelectLine(line);
            shown = line;
        }
        if (chosen > 0 && line != kEmpty) break;
        PlatIdle();
    }
    NFadePaletteOut(0, 255, 20);
    SetMouseYBound(0, 199);
    NUMyLoadGraph();
    return line;
}
