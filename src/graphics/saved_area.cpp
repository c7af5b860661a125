/*
 * Copies a rectangle of the screen buffer and its logged texts into a record and later writes them
 * back; neither step refreshes the visible screen.
 */
#include "graphics/saved_area.h"

#include "graphics/screen.h"

uint16_t RectSaveSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // The full picture gives 320 * 200 + 8 = 64,008, which still fits 16 bits.
    return uint16_t((x2 - x1 + 1) * (y2 - y1 + 1) + 8);
}

void SaveRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, RectSave& rec) {
    rec.x1 = x1;
    rec.y1 = y1;
    rec.x2 = x2;
    rec.y2 = y2;
    rec.pixels.clear();
    rec.texts.clear();
    if (!screenBuffer) return;
    // A turned-round rectangle holds no pixels.
    if (x2 < x1 || y2 < y1) return;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) rec.pixels.push_back(screenBuffer[uint16_t(y * 320 + x)]);
    rec.texts = TxtLogTake(x1, y1, x2, y2);
}

void RestoreRect(const RectSave& rec) {
    if (!screenBuffer) return;
    if (rec.x2 < rec.x1 || rec.y2 < rec.y1) return;
    size_t k = 0;
    // Must walk in the order SaveRect used. A record saved while there was no buffer has no
    // pixels, and the test on k then keeps the picture unchanged.
    for (int y = rec.y1; y <= rec.y2; ++y)
        for (int x = rec.x1; x <= rec.x2 && k < rec.pixels.size(); ++x)
            screenBuffer[uint16_t(y * 320 + x)] = rec.pixels[k++];
    TxtLogPutBack(rec.x1, rec.y1, rec.x2, rec.y2, rec.texts);
}
