/*
 * Plays the opening animation and draws the credits page, each loading its sprite sets from disk
 * one at a time and unloading the previous set before the next load. Both block until they finish
 * or the user reacts.
 */
#include "shell/intro.h"

#include <cstdio>

#include "font/font.h"
#include "graphics/animation.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "input/input.h"
#include "platform/keyboard.h"
#include "texts/language.h"
#include "texts/texts.h"

void PlayIntro() {
    bool skipped = false;
    SpriteSave& frame = AllocateAnimationRecords()[0];
    DrawBackdrop(".\\spr\\_titolo.spr");
    UnloadScreenSet();
    LoadScreenSetOrExit(".\\spr\\_intr01.spr");
    DrawSprite(80, 84, 1);
    RefreshScreen();
    FadePaletteIn(0, 255, 6);
    uint16_t nextFrameTick = uint16_t(TickCount() + 3);
    for (int pass = 0; pass < 6 && !skipped; ++pass)
        for (int k = 1; k <= 38 && !skipped; ++k) {
            char name[24];
            // The 0 is literal, so k = 9 gives _intr09.spr and k = 10 gives _intr010.spr; the
            // files must be named that way.
            std::snprintf(name, sizeof name, ".\\spr\\_intr0%d.spr", k);
            UnloadScreenSet();
            LoadScreenSetOrExit(name);
            nextFrameTick = ShowAnimationFrame(80, 84, 1, frame, nextFrameTick, 3);
            // The flag ends both loops, so a skipped intro still fades out and frees its records
            // below.
            if (TakeKeyOrClick()) skipped = true;
        }
    FadePaletteOut(0, 255, 8);
    UnloadScreenSet();
    FreeAnimationRecords();
}

void ShowCredits() {
    UnloadScreenSet();
    LoadScreenSetOrExit(".\\spr\\_cred.spr");
    // Blackened first so the page is drawn unseen, then appears at once with ShowLoadedPalette.
    ShowBlackPalette();
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    // Colour 0 on 0: the glyphs' own pixel values pick the palette entries.
    SetTextColour(1, 0, 0);
    DrawTextNoRefresh(1, 0, 0, "Pawn School");
    DrawTextNoRefresh(1, 0, 20, "Chess lessons by the Pawn School team");
    DrawTextNoRefresh(1, 0, 40, "Program by the Pawn School team");
    DrawTextNoRefresh(1, 0, 90, "Directed by the Pawn School team");
    DrawTextNoRefresh(1, 0, 110, kCreditsSoundKey[size_t(currentLanguage)]);
    WaitRetrace();
    RefreshScreen();
    ShowLoadedPalette();
    // One raw key; a key without a character comes as two bytes.
    if (KbdGet() == 0) KbdGet();
}
