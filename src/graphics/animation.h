// The pieces of the animated screens (the intro, the presentations of the lessons): the
// records of what their frames cover, the backdrop, and one frame paced on the tick counter.
#pragma once
#include <array>
#include <cstdint>

#include "graphics/sprites.h"

// The records of the running screen: the four corner emblems and the frame. Their room is
// taken up front, so that a short memory ends the program (ExitProgram(-1)) as the screen
// starts rather than in the middle of it.
using AnimationRecords = std::array<SpriteSave, 5>;
AnimationRecords& AllocateAnimationRecords();
void FreeAnimationRecords();
bool AnimationRecordsAllocated();
// The running screen's records; only while they are allocated.
AnimationRecords& CurrentAnimationRecords();

// Loads the screen's set; a set that cannot be loaded ends the program with the loader's code.
void LoadScreenSetOrExit(const char* name);
// A screen's picture: its set loaded under a black palette, sprite 1 drawn at (0, 0).
void DrawBackdrop(const char* name);
// One frame of an animation: sprite n drawn at (x, y) with its record, shown, held until the
// tick target, taken off again. Gives the next target, `ticks` on from now.
uint16_t ShowAnimationFrame(int16_t x, int16_t y, int16_t n, SpriteSave& rec, uint16_t target, uint16_t ticks);
