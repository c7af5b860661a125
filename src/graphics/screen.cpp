/*
 * Owns the 320-wide drawing buffer and passes parts of it, and palette entries, to the video
 * layer. Fills change only the buffer and need a refresh to become visible, while palette writes
 * go straight to the display. StartGraphics has to come first, since fills and refreshes do
 * nothing while screenBuffer is null. They also tell the text log which areas were covered or
 * shown.
 */
#include "graphics/screen.h"

#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/video.h"

std::vector<uint8_t> screenBufferBlock;
uint8_t* screenBuffer = nullptr;

int16_t StartGraphics() {
    // An existing buffer is kept, so copies of its address, such as textTarget, stay valid over a
    // repeated start.
    if (!screenBuffer) {
        try {
            screenBufferBlock.assign(kBufferBytes, 0);
        } catch (...) {
            return -1;
        }
        screenBuffer = screenBufferBlock.data();
    }
    for (uint32_t i = 0; i < kScreenBytes; ++i) screenBuffer[i] = 255;
    TxtLogClear();
    VidGraphMode();
    return 0;
}

void StopGraphics() {
    screenBufferBlock.clear();
    screenBufferBlock.shrink_to_fit();
    screenBuffer = nullptr;
    TxtLogClear();
    VidTextMode();
}

void RefreshByteRange(uint16_t start, uint16_t end) {
    if (!screenBuffer || start >= kScreenBytes) return;
    VidShow(screenBuffer, start, end);
    TxtLogMarkShown(start, end);
}

void RefreshScreen() { RefreshByteRange(0, 63999); }

void RefreshRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (!screenBuffer) return;
    const int w = x2 - x1 + 1;
    if (w <= 0) return;  // a rectangle of no width copies nothing
    // Rows above the picture wrap to offsets behind it: y1 = -4 with x1 = 0 starts at 65,536 -
    // 1,280 = 64,256, which is not shown, and four rows later the offset is 0.
    uint16_t off = uint16_t(y1 * 320 + x1);
    int y = y1;
    do {
        // Only bytes below 64,000 are shown; a row that wraps the buffer is shown in pieces.
        if (uint32_t(off) + w - 1 < kScreenBytes) {
            VidShow(screenBuffer, off, off + w - 1);
        } else {
            for (int i = 0; i < w; ++i) {
                const uint16_t o = uint16_t(off + i);
                if (o < kScreenBytes) VidShow(screenBuffer, o, o);
            }
        }
        // A row that wraps past 65,535 ends below its start and is not marked in the log.
        const uint16_t last = uint16_t(off + w - 1);
        if (last >= off) TxtLogMarkShown(off, last);
        off = uint16_t(off + 320);
        ++y;
    } while (y <= y2);
}

void FillByteRange(uint16_t start, uint16_t end, uint8_t colour) {
    if (!screenBuffer) return;
    uint16_t o = start;
    for (;;) {
        screenBuffer[o] = colour;
        // Tested before the step, so that an end of 65,535 also stops the loop. An end below the
        // start wraps: 65,530 to 5 sets 12 bytes.
        if (o == end) break;
        ++o;
    }
    TxtLogCoverByteRange(start, end);
}

void FillRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    if (!screenBuffer) return;
    const int w = x2 - x1 + 1;
    if (w <= 0) return;
    uint16_t off = uint16_t(y1 * 320 + x1);
    int y = y1;
    do {
        for (int i = 0; i < w; ++i) screenBuffer[uint16_t(off + i)] = colour;
        off = uint16_t(off + 320);
        ++y;
    } while (y <= y2);
    TxtLogCover(x1, y1, x2, y2 < y1 ? y1 : y2);
}

void WaitRetrace() { VidWaitRetrace(); }

void WritePaletteEntry(uint8_t index, uint8_t r, uint8_t g, uint8_t b) { VidWritePalette(index, r, g, b); }
void ReadPaletteEntry(uint8_t index, uint8_t& r, uint8_t& g, uint8_t& b) { VidReadPalette(index, r, g, b); }

void ShowLoadedPalette() {
    const uint8_t* pal = LoadedPalette();
    if (!pal) return;
    for (int i = 0; i < 256; ++i) VidWritePalette(uint8_t(i), pal[i * 3], pal[i * 3 + 1], pal[i * 3 + 2]);
}

void ShowBlackPalette() {
    for (int i = 0; i < 256; ++i) VidWritePalette(uint8_t(i), 0, 0, 0);
}

void ShowScaledPalette(uint8_t level, uint8_t first, uint8_t last) {
    const uint8_t* pal = LoadedPalette();
    if (!pal || !screenBuffer) return;
    // The count is a byte: 0..255 would give 256, which becomes 0 and sends nothing, so wide
    // ranges have to come in pieces as ScaleInChunks sends them.
    const uint8_t count = uint8_t(last - first + 1);
    // Scaled before the wait, so that only the palette writes are left to do once the retrace has
    // begun.
    for (int k = 0; k < count; ++k) {
        const uint8_t i = uint8_t(first + k);
        for (int c = 0; c < 3; ++c)
            screenBuffer[kPaletteStage + k * 3 + c] = uint8_t(pal[i * 3 + c] * level / 256);
    }
    WaitRetrace();
    for (int k = 0; k < count; ++k) {
        const uint8_t* s = &screenBuffer[kPaletteStage + k * 3];
        VidWritePalette(uint8_t(first + k), s[0], s[1], s[2]);
    }
}

namespace {
// Entries first..last in chunks of 52, each sent after its own retrace wait.
void ScaleInChunks(int level, uint8_t first, uint8_t last) {
    // The range 0..255 goes out as 0..51, 52..103, 104..155, 156..207 and 208..255; c then stands
    // at 259, which a byte would turn into 3.
    int c = first + 51;  // wider than a byte: the chunk walk must not wrap
    while (last > c) {
        ShowScaledPalette(uint8_t(level), uint8_t(c - 51), uint8_t(c));
        c += 52;
    }
    ShowScaledPalette(uint8_t(level), uint8_t(c - 51), last);
}
}  // namespace

// The level stays below 256, so the fade ends just short of the loaded colours: 63 * 255 / 256
// gives 62. ShowLoadedPalette sets the exact values.
void FadePaletteIn(uint8_t first, uint8_t last, int16_t step) {
    if (step <= 0) step = 1;
    int level = 0;
    do {
        ScaleInChunks(level, first, last);
        level += step;
    } while (level < 256);
}

// Level 0 is never sent: a step of 64 gives 255, 191, 127 and 63, which leaves a component of 63
// at 15. ShowBlackPalette gives full black.
void FadePaletteOut(uint8_t first, uint8_t last, int16_t step) {
    if (step <= 0) step = 1;
    int level = 255;
    do {
        ScaleInChunks(level, first, last);
        level -= step;
    } while (level > 0);
}

uint16_t TickCount() { return TimTicks(); }

bool TicksReached(uint16_t target) {
    // The signed difference holds across the wrap while count and target are less than 32,768
    // ticks apart: count 2 is 4 past target 65,534, so it is reached.
    if (int16_t(uint16_t(TickCount() - target)) >= 0) return true;
    // A loop that waits for the clock idles until then, not a moment longer.
    PlatWakeAt(TimTicksMicros(target));
    return false;
}
