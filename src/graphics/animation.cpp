/*
 * Supplies the steps of an animated screen: reserve the sprite records, put up a backdrop, show
 * paced frames, free the records. A single pointer holds the records, so FreeAnimationRecords must
 * run before they are allocated again.
 */
#include "graphics/animation.h"

#include <new>

#include "graphics/screen.h"
#include "platform/program_exit.h"
#include "platform/timer.h"

namespace {
AnimationRecords* currentRecords = nullptr;

// Enough room for a frame and the corners.
constexpr size_t kRecordRoom = 20000;
}  // namespace

AnimationRecords& AllocateAnimationRecords() {
    try {
        currentRecords = new AnimationRecords;
        // Each record gets room for 4000 pixels but stays empty until a sprite is drawn with it.
        for (SpriteSave& r : *currentRecords) r.pixels.reserve(kRecordRoom / 5);
    } catch (const std::bad_alloc&) {
        delete currentRecords;
        currentRecords = nullptr;
        ExitProgram(-1);
    }
    return *currentRecords;
}

void FreeAnimationRecords() {
    delete currentRecords;
    currentRecords = nullptr;
}

bool AnimationRecordsAllocated() { return currentRecords != nullptr; }

AnimationRecords& CurrentAnimationRecords() { return *currentRecords; }

void LoadScreenSetOrExit(const char* name) {
    if (const int16_t r = LoadScreenSet(name); r != 0) ExitProgram(r);
}

void DrawBackdrop(const char* name) {
    LoadScreenSetOrExit(name);
    ShowBlackPalette();
    DrawSprite(0, 0, 1);
}

uint16_t ShowAnimationFrame(int16_t x, int16_t y, int16_t n, SpriteSave& rec, uint16_t target, uint16_t ticks) {
    DrawSpriteSaving(x, y, n, rec);
    RefreshScreen();
    TimWaitTicks(target);
    // Counted from the end of the wait, so a late frame moves the following ones back instead of
    // shortening them. The erase below changes only the buffer; the frame stays visible until the
    // next refresh.
    const uint16_t next = uint16_t(TickCount() + ticks);
    EraseSprite(rec);
    return next;
}
