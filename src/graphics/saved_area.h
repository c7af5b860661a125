// Saved areas: a rectangle of the screen buffer kept and put back, with the texts that stood
// in it.
#pragma once
#include <cstdint>
#include <vector>

#include "graphics/text_log.h"

// What a rectangle held.
struct RectSave {
    int16_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    std::vector<uint8_t> pixels;
    std::vector<TextEntry> texts;
};

// Size of the record of a saved rectangle, counted in 16 bits (64,008 at most).
uint16_t RectSaveSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void SaveRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, RectSave& rec);
void RestoreRect(const RectSave& rec);
