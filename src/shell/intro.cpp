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
#include "platform/program_exit.h"
#include "font/font.h"

int16_t animationSkipped = 0;

namespace {
// The save records of the running screen: the four corner emblems and the frame.
struct AnimationRecords {
    std::array<SpriteSave, 5> rec;
};
AnimationRecords* currentRecords = nullptr;
int16_t nextFrameTick = 0;

// Enough room for a frame and the corners, taken up front so a short memory shows at once.
constexpr size_t kRecordRoom = 20000;

void AllocateRecords() {
    try {
        currentRecords = new AnimationRecords;
        for (SpriteSave& r : currentRecords->rec) r.pixels.reserve(kRecordRoom / 5);
    } catch (const std::bad_alloc&) {
        delete currentRecords;
        currentRecords = nullptr;
        ExitProgram(-1);
    }
}

void FreeRecords() {
    delete currentRecords;
    currentRecords = nullptr;
}

void LoadSetOrExit(const char* name) {
    if (int16_t r = LoadScreenSet(name); r != 0) ExitProgram(r);
}

// A screen's picture: its set loaded under a black palette, sprite 1 drawn at (0, 0).
void DrawBackdrop(const char* name) {
    LoadSetOrExit(name);
    ShowBlackPalette();
    DrawSprite(0, 0, 1);
}

// Sleeps until the tick counter reaches the target.
void WaitTicks(uint16_t target) { TimWaitTicks(target); }

// One frame of an animation: drawn with its record, shown, held until the tick target, taken
// off again. Gives the next target, `ticks` on from now.
uint16_t ShowFrame(int16_t x, int16_t y, int16_t n, SpriteSave& rec, uint16_t target, uint16_t ticks) {
    DrawSpriteSaving(x, y, n, rec);
    RefreshScreen();
    WaitTicks(target);
    const uint16_t next = uint16_t(TickCount() + ticks);
    EraseSprite(rec);
    return next;
}

// The title centred on x = 160 at y = 36, in colour 150 on 0.
void DrawTitle(const char* title) {
    SetTextColour(1, 150, 0);
    const int16_t w = PanelTextWidth(title);
    DrawTextNoRefresh(1, int16_t(160 - w / 2), 36, title);
    SetTextColourNumber(1, 0, 0);
}
}  // namespace

void PlayIntro() {
    animationSkipped = 0;
    AllocateRecords();
    SpriteSave& frame = currentRecords->rec[0];
    DrawBackdrop(".\\spr\\_titolo.spr");
    UnloadScreenSet();
    LoadSetOrExit(".\\spr\\_intr01.spr");
    DrawSprite(80, 84, 1);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    nextFrameTick = int16_t(TickCount() + 3);
    for (int pass = 0; pass < 6 && !animationSkipped; ++pass)
        for (int k = 1; k <= 38 && !animationSkipped; ++k) {
            char name[24];
            std::snprintf(name, sizeof name, ".\\spr\\_intr0%d.spr", k);
            UnloadScreenSet();
            LoadSetOrExit(name);
            nextFrameTick = int16_t(ShowFrame(80, 84, 1, frame, uint16_t(nextFrameTick), 3));
            if (TakeKeyOrClick()) animationSkipped = 1;
        }
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    animationSkipped = 0;
    FreeRecords();
}

void ShowChessboardOpening(const char* title) {
    ReleaseBoardView();
    animationSkipped = 0;
    AllocateRecords();
    SpriteSave& frame = currentRecords->rec[0];
    DrawBackdrop(".\\spr\\_present.spr");
    UnloadScreenSet();
    LoadSetOrExit(".\\spr\\_rot.spr");
    DrawTitle(title);
    DrawSpriteSaving(0, 0, 16, frame);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    EraseSprite(frame);
    uint16_t t = TickCount();
    for (int pass = 0; pass < 6 && !animationSkipped; ++pass) {
        for (int16_t k = 1; k <= 16; ++k) t = ShowFrame(0, 0, k, frame, t, 2);
        // Only a whole turn is ever cut short.
        if (TakeKeyOrClick()) animationSkipped = 1;
    }
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    FreeRecords();
    BuildBoardView();
}

void ShowPieceOpening(const char* set, const char* title) {
    animationSkipped = 0;
    ReleaseBoardView();
    AllocateRecords();
    DrawBackdrop(".\\spr\\_present.spr");
    DrawTitle(title);
    RefreshScreen();
    UnloadScreenSet();
    AnimateTurningPiece(set);
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    FreeRecords();
    BuildBoardView();
}

void AnimateTurningPiece(const char* set) {
    if (animationSkipped) return;
    LoadSetOrExit(set);
    // Without ShowPieceOpening's records (a direct call) the screen still needs its own.
    const bool own = currentRecords == nullptr;
    if (own) AllocateRecords();
    auto& rec = currentRecords->rec;
    constexpr int16_t corners[4][2] = {{3, 3}, {3, 153}, {273, 3}, {273, 153}};
    for (int i = 0; i < 4; ++i) DrawSpriteSaving(corners[i][0], corners[i][1], 33, rec[size_t(i)]);
    SpriteSave& frame = rec[4];
    DrawSpriteSaving(120, 50, 1, frame);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    EraseSprite(frame);
    uint16_t t = uint16_t(TickCount() + 2);
    for (int pass = 0; pass < 6; ++pass)
        for (int16_t k = 1; k <= 32; ++k) {
            if (animationSkipped) continue;
            t = ShowFrame(120, 50, k, frame, t, 2);
            if (TakeKeyOrClick()) animationSkipped = 1;
        }
    if (own) FreeRecords();
}

void ShowCredits() {
    UnloadScreenSet();
    LoadSetOrExit(".\\spr\\_cred.spr");
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    // Colour 0 on 0: the glyphs' own pixel values pick the palette entries.
    SetTextColour(1, 0, 0);
    DrawTextNoRefresh(1, 0, 0, "Pawn School");
    DrawTextNoRefresh(1, 0, 20, "Chess lessons by the Pawn School team");
    DrawTextNoRefresh(1, 0, 40, "Program by the Pawn School team");
    DrawTextNoRefresh(1, 0, 90, "Directed by the Pawn School team");
    WaitRetrace();
    RefreshScreen();
    ShowLoadedPalette();
    // One raw key; a key without a character comes as two bytes.
    if (KbdGet() == 0) KbdGet();
}
