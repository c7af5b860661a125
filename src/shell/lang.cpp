#include "shell/lang.h"

#include "graphics/graph.h"
#include "graphics/graphc.h"
#include "input/mymouse.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "textvga/textgrah.h"

namespace {
// The labels under the five flags, in the order of the language numbers.
constexpr const char* kLabels = "   I      GB      F       D       E";

// Click zones over the labels: x ranges by language, one strip of y.
struct Zone {
    int16_t x1, x2;
};
constexpr Zone kZones[5]{{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}};
constexpr int16_t kZoneY1 = 120, kZoneY2 = 140;

// The language a key byte chooses, or −1. Keys without a character come as a 0 and their
// scan code, each looked at on its own (so Home, PgUp and F10 choose too).
int16_t LangOfKey(uint8_t c) {
    switch (c) {
        case 'I': case 'i': return 0;
        case 'G': case 'g': return 1;
        case 'F': case 'f': return 2;
        case 'D': case 'd': return 3;
        case 'E': case 'e': return 4;
        default: return -1;
    }
}

int16_t LangOfClick(int16_t x, int16_t y) {
    if (y < kZoneY1 || y > kZoneY2) return -1;
    for (int16_t l = 0; l < 5; ++l)
        if (x >= kZones[l].x1 && x <= kZones[l].x2) return l;
    return -1;
}
}  // namespace

int16_t SelectLang() {
    MSi = 2;
    if (MyLoadGraph(".\\spr\\_menu.spr") != 0) myexit(2);
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 209);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 240, 209);
    _textvga(1, 20, 150, kLabels);
    settextcolorvga(1, 0, 0);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 20);
    NSetPalette();
    int16_t choice = -1;
    while (choice < 0) {
        if (KbdHit()) {
            choice = LangOfKey(KbdGet());
        } else if (MousePresent != -1) {
            int16_t status = 0, count = 0, x = 0, y = 0;
            GetMousePress(0, status, count, x, y);
            if (count > 0) choice = LangOfClick(x, y);
        }
        if (choice < 0) PlatIdle();
    }
    NFadePaletteOut(0, 255, 20);
    NUMyLoadGraph();
    return choice;
}
