#include "shell/intro.h"

#include <array>
#include <cstdio>
#include <new>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "panel/panel.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "shell/shell.h"
#include "font/font.h"

int16_t EndPresent = 0;

namespace {
// The save records of the running screen: the four corner emblems and the frame.
struct Records {
    std::array<SpriteSave, 5> rec;
};
Records* Buffer = nullptr;
int16_t Time = 0;

// Enough room for a frame and the corners, taken up front so a short memory shows at once.
constexpr size_t kRecordRoom = 20000;

void AllocBuffer() {
    try {
        Buffer = new Records;
        for (SpriteSave& r : Buffer->rec) r.pixels.reserve(kRecordRoom / 5);
    } catch (const std::bad_alloc&) {
        delete Buffer;
        Buffer = nullptr;
        myexit(-1);
    }
}

void FreeBuffer() {
    delete Buffer;
    Buffer = nullptr;
}

void Load(const char* name) {
    if (int16_t r = MyLoadGraph(name); r != 0) myexit(r);
}

// A screen's picture: its set loaded under a black palette, sprite 1 drawn at (0, 0).
void Backdrop(const char* name) {
    Load(name);
    NBlackPalette();
    NPlotBlob(0, 0, 1);
}

// Sleeps until the tick counter reaches the target.
void WaitTicks(uint16_t target) { TimWaitTicks(target); }

// One frame of an animation: drawn with its record, shown, held until the tick target, taken
// off again. Gives the next target, `ticks` on from now.
uint16_t ShowFrame(int16_t x, int16_t y, int16_t n, SpriteSave& rec, uint16_t target, uint16_t ticks) {
    NPlotSprite(x, y, n, rec);
    NRefreshScreen();
    WaitTicks(target);
    const uint16_t next = uint16_t(NClock() + ticks);
    NClrSprite(rec);
    return next;
}

// The title centred on x = 160 at y = 36, in colour 150 on 0.
void Title(const char* title) {
    textcolorvga(1, 150, 0);
    const int16_t w = TestLen(title);
    _textvga(1, int16_t(160 - w / 2), 36, title);
    settextcolorvga(1, 0, 0);
}
}  // namespace

void Intro() {
    EndPresent = 0;
    AllocBuffer();
    SpriteSave& frame = Buffer->rec[0];
    Backdrop(".\\spr\\_titolo.spr");
    NUMyLoadGraph();
    Load(".\\spr\\_intr01.spr");
    NPlotBlob(80, 84, 1);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 6);
    Time = int16_t(NClock() + 3);
    for (int pass = 0; pass < 6 && !EndPresent; ++pass)
        for (int k = 1; k <= 38 && !EndPresent; ++k) {
            char name[24];
            std::snprintf(name, sizeof name, ".\\spr\\_intr0%d.spr", k);
            NUMyLoadGraph();
            Load(name);
            Time = int16_t(ShowFrame(80, 84, 1, frame, uint16_t(Time), 3));
            if (KeyPress()) EndPresent = 1;
        }
    NFadePaletteOut(0, 255, 8);
    NUMyLoadGraph();
    EndPresent = 0;
    FreeBuffer();
}

void PresentBoard(const char* title) {
    NoInitDrawBoard();
    EndPresent = 0;
    AllocBuffer();
    SpriteSave& frame = Buffer->rec[0];
    Backdrop(".\\spr\\_present.spr");
    NUMyLoadGraph();
    Load(".\\spr\\_rot.spr");
    Title(title);
    NPlotSprite(0, 0, 16, frame);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 6);
    NClrSprite(frame);
    uint16_t t = NClock();
    for (int pass = 0; pass < 6 && !EndPresent; ++pass) {
        for (int16_t k = 1; k <= 16; ++k) t = ShowFrame(0, 0, k, frame, t, 2);
        // Only a whole turn is ever cut short.
        if (KeyPress()) EndPresent = 1;
    }
    NFadePaletteOut(0, 255, 8);
    NUMyLoadGraph();
    FreeBuffer();
    InitDrawBoard();
}

void Present(const char* set, const char* title) {
    EndPresent = 0;
    NoInitDrawBoard();
    AllocBuffer();
    Backdrop(".\\spr\\_present.spr");
    Title(title);
    NRefreshScreen();
    NUMyLoadGraph();
    Scacco(set);
    NFadePaletteOut(0, 255, 8);
    NUMyLoadGraph();
    FreeBuffer();
    InitDrawBoard();
}

void Scacco(const char* set) {
    if (EndPresent) return;
    Load(set);
    // Without Present's records (a direct call) the screen still needs its own.
    const bool own = Buffer == nullptr;
    if (own) AllocBuffer();
    auto& rec = Buffer->rec;
    constexpr int16_t corners[4][2] = {{3, 3}, {3, 153}, {273, 3}, {273, 153}};
    for (int i = 0; i < 4; ++i) NPlotSprite(corners[i][0], corners[i][1], 33, rec[size_t(i)]);
    SpriteSave& frame = rec[4];
    NPlotSprite(120, 50, 1, frame);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 6);
    NClrSprite(frame);
    uint16_t t = uint16_t(NClock() + 2);
    for (int pass = 0; pass < 6; ++pass)
        for (int16_t k = 1; k <= 32; ++k) {
            if (EndPresent) continue;
            t = ShowFrame(120, 50, k, frame, t, 2);
            if (KeyPress()) EndPresent = 1;
        }
    if (own) FreeBuffer();
}

void Credits() {
    NUMyLoadGraph();
    Load(".\\spr\\_cred.spr");
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    // Colour 0 on 0: the glyphs' own pixel values pick the palette entries.
    textcolorvga(1, 0, 0);
    _textvga(1, 0, 0, "Pawn School");
    _textvga(1, 0, 20, "Chess lessons by the Pawn School team");
    _textvga(1, 0, 40, "Program by the Pawn School team");
    _textvga(1, 0, 90, "Directed by the Pawn School team");
    NRaster();
    NRefreshScreen();
    NSetPalette();
    // One raw key; a key without a character comes as two bytes.
    if (KbdGet() == 0) KbdGet();
}
