// The visible 320 x 200 picture of palette indexes, and the palette the display shows it in.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int kScreenW = 320;
constexpr int kScreenH = 200;
constexpr int kScreenBytes = kScreenW * kScreenH;

// Copies bytes start..end (both included, below 64,000) of a picture to the visible screen.
void VidShow(const uint8_t* picture, uint32_t start, uint32_t end);
// Writes one palette entry (6-bit components) to the display.
void VidWritePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b);
// Reads one entry back from the display.
void VidReadPalette(uint8_t index, uint8_t& r, uint8_t& g, uint8_t& b);
// Waits until the display is in its vertical retrace (70 per second); at once if it is.
void VidWaitRetrace();
// Graphics mode on; text mode back (the window stays, the picture goes black).
void VidGraphMode();
void VidTextMode();
// While held, the window does not show changes of the picture (for at most a tenth of a
// second): the pointer is taken off between two polls and must not flicker.

// What the display shows now: the visible indexes and the palette in effect.
const std::array<uint8_t, kScreenBytes>& VidPicture();
const std::array<uint8_t, 768>& VidPalette();
// The palette in effect as 32-bit pixels: each colour's 8-bit red, green and blue at these bit
// shifts (0, 8 or 16 each), an opaque alpha in the top byte.
std::array<uint32_t, 256> VidPixelColours(int redShift, int greenShift, int blueShift);
// Writes the visible screen, in the palette in effect, as a PNG. false on failure. (Not in
// the browser's build, which writes no pictures.)
bool VidWritePng(const std::string& path, int scale = 1);
