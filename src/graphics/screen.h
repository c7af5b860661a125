// The screen buffer, its refresh to the visible screen, fills, the palette and its fades,
// the retrace wait and the tick counter.
//
// The buffer is 65,536 bytes; the picture is its first 64,000, row by row, 320 a row.
// Every offset a drawing operation computes is taken modulo 65,536, so nothing is written
// outside the buffer, and there is no clipping: a span that runs past x = 319 goes on at the
// left of the next row. Bytes 64,000..64,767 stage the scaled palette of a fade.
#pragma once
#include <cstdint>
#include <vector>

constexpr uint32_t kBufferBytes = 65536;
constexpr uint16_t kPaletteStage = 64000;

extern std::vector<uint8_t> screenBufferBlock;  // the buffer's block while it exists
extern uint8_t* screenBuffer;                   // the buffer; null while there is none

// Creates the buffer if there is none (−1 when memory is short), fills the picture with 255,
// switches to graphics; 0 on success. The screen is not refreshed.
int16_t StartGraphics();
// Frees the buffer and goes back to text mode.
void StopGraphics();
// Copies buffer bytes start..end to the same places on the screen.
void RefreshByteRange(uint16_t start, uint16_t end);
void RefreshScreen();
// Copies the rectangle, corners included, row y1 first; always at least row y1.
void RefreshRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Sets buffer bytes start..end to the colour.
void FillByteRange(uint16_t start, uint16_t end, uint8_t colour);
// Sets every pixel of the rectangle (at least row y1) to the colour.
void FillRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
// Waits for the vertical retrace; returns at once while one is in progress.
void WaitRetrace();
void WritePaletteEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b);
void ReadPaletteEntry(uint8_t index, uint8_t& r, uint8_t& g, uint8_t& b);
// The loaded set's palette on the display, all 256 entries, no retrace wait.
void ShowLoadedPalette();
void ShowBlackPalette();
// Entries first..last of the loaded palette scaled by level / 256, sent after the retrace began.
void ShowScaledPalette(uint8_t level, uint8_t first, uint8_t last);
void FadePaletteIn(uint8_t first, uint8_t last, int16_t step);
void FadePaletteOut(uint8_t first, uint8_t last, int16_t step);
// The tick counter: about 18.2 a second, 16 bits, wrapping.
uint16_t TickCount();
// true once the count has reached target, comparing across the wrap.
bool TicksReached(uint16_t target);
