/*
 * Plays the opening animations: the board view is released, backdrop and title are drawn, the
 * palette fades in, up to six turns of sprite frames run, then the palette fades out and the board
 * view is rebuilt. Both openings clear animationSkipped first and share the animation records,
 * which must be allocated before any saving draw and freed after the last one.
 */
#include "lessons/framework/presentations.h"

#include "board/board_view.h"
#include "font/font.h"
#include "graphics/animation.h"
#include "graphics/screen.h"
#include "input/input.h"
#include "panel/panel.h"

int16_t animationSkipped = 0;

namespace {
// The title centred on x = 160 at y = 36, in colour 150 on 0.
void DrawTitle(const char* title) {
    SetTextColour(1, 150, 0);
    const int16_t w = PanelTextWidth(title);
    // A title 100 wide starts at 160 - 50 = 110.
    DrawTextNoRefresh(1, int16_t(160 - w / 2), 36, title);
    SetTextColourNumber(1, 0, 0);
}
}  // namespace

void ShowChessboardOpening(const char* title) {
    ReleaseBoardView();
    animationSkipped = 0;
    SpriteSave& frame = AllocateAnimationRecords()[0];
    DrawBackdrop(".\\spr\\_present.spr");
    UnloadScreenSet();
    LoadScreenSetOrExit(".\\spr\\_rot.spr");
    DrawTitle(title);
    DrawSpriteSaving(0, 0, 16, frame);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    EraseSprite(frame);
    uint16_t t = TickCount();
    for (int pass = 0; pass < 6 && !animationSkipped; ++pass) {
        for (int16_t k = 1; k <= 16; ++k) t = ShowAnimationFrame(0, 0, k, frame, t, 2);
        // Only a whole turn is ever cut short.
        if (TakeKeyOrClick()) animationSkipped = 1;
    }
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    FreeAnimationRecords();
    BuildBoardView();
}

void ShowPieceOpening(const char* set, const char* title) {
    animationSkipped = 0;
    ReleaseBoardView();
    AllocateAnimationRecords();
    DrawBackdrop(".\\spr\\_present.spr");
    DrawTitle(title);
    RefreshScreen();
    UnloadScreenSet();
    AnimateTurningPiece(set);
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    FreeAnimationRecords();
    BuildBoardView();
}

void AnimateTurningPiece(const char* set) {
    // The flag is not cleared here, so a direct call made while it is still set shows nothing.
    if (animationSkipped) return;
    LoadScreenSetOrExit(set);
    // Without ShowPieceOpening's records (a direct call) the screen still needs its own.
    const bool own = !AnimationRecordsAllocated();
    AnimationRecords& rec = own ? AllocateAnimationRecords() : CurrentAnimationRecords();
    constexpr int16_t corners[4][2] = {{3, 3}, {3, 153}, {273, 3}, {273, 153}};
    for (int i = 0; i < 4; ++i) DrawSpriteSaving(corners[i][0], corners[i][1], 33, rec[size_t(i)]);
    // Records 0 to 3 belong to the corners; the piece takes the fifth, so erasing it leaves the
    // emblems standing.
    SpriteSave& frame = rec[4];
    DrawSpriteSaving(120, 50, 1, frame);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    EraseSprite(frame);
    uint16_t t = uint16_t(TickCount() + 2);
    for (int pass = 0; pass < 6; ++pass)
        for (int16_t k = 1; k <= 32; ++k) {
            // A key at frame 10 of the first pass lets the other 182 rounds run out without
            // drawing, so a piece may stop in mid-turn.
            if (animationSkipped) continue;
            t = ShowAnimationFrame(120, 50, k, frame, t, 2);
            if (TakeKeyOrClick()) animationSkipped = 1;
        }
    // Borrowed records are left for ShowPieceOpening to free.
    if (own) FreeAnimationRecords();
}
