/*
 * Loads 8 x 8 bitmap fonts into slots and draws text from them into a buffer 320 pixels wide.
 * InitFont copies the address of the screen buffer, so it has to run after StartGraphics; without
 * a target or a font, drawing puts down nothing and returns 0. Measuring and drawing share
 * CharWidth, which turns a character into a glyph number and a width, so for slot 1 both arrive at
 * the same total. Drawn text is also entered in the text log.
 */
#include <algorithm>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/text_log.h"
#include "platform/data_files.h"
#include "platform/safe_file.h"

std::array<FontSlot, 4> fontSlots;
uint8_t* textTarget = nullptr;
uint8_t previousTextColour = 0, previousBackColour = 0;
constexpr std::array<uint8_t, 10> kTextColours{69, 102, 55, 49, 60, 76, 102, 102, 25, 103};

// Digits take glyphs 0..9, capitals 10..35, small letters 36..61 and signs 62..68, which makes up
// the 69 of kMaxGlyphs. 'C' gives 12 and 'c' gives 38.
int GlyphOf(uint8_t ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return 10 + ch - 'A';
    if (ch >= 'a' && ch <= 'z') return 36 + ch - 'a';
    switch (ch) {
        case '?': return 62;
        case '/': return 63;
        case '.': return 64;
        case '\'': return 65;
        case ',': return 66;
        case '!': return 67;
        case 248: return 68;  // the small raised o
        default: return -1;   // a blank cell
    }
}

// A cellSize of 0 is what marks a slot as empty for drawing and measuring; the pixel and width
// vectors keep their contents here.
void ClearFontSlots() {
    for (FontSlot& s : fontSlots) {
        s.textColour = 0;
        s.backColour = 255;
        s.glyphRows = s.cellWidth = s.glyphCount = 0;
        s.cellSize = 0;
    }
}

namespace {
constexpr size_t kMaxFontBytes = 64u << 10;  // a whole font of 255 glyphs is under 17 KB
}  // namespace

// The slot is written only after every check has passed, so a failed load leaves its earlier font
// in place. The slot's colours are not touched either way.
int16_t LoadFont(int16_t slot, const std::string& name, bool proportional) {
    if (slot < 1 || slot > 3) return -1;
    std::vector<uint8_t> file;
    if (ReadRegularFile(FilDataPath(name), kMaxFontBytes, file) != FileRead::Ok || file.size() < 5) return -1;
    const uint8_t* head = file.data();
    if (head[0] != 8 || head[1] != 8 || head[2] > kMaxGlyphs) return -1;
    const int n = head[2];
    std::vector<uint8_t> pixels(size_t(kMaxGlyphs) * 64, 0), widths(kMaxGlyphs, 0);
    // The file keeps the glyphs' rows across n glyphs; the slot keeps them across 69, so a
    // glyph the file lacks is an empty cell.
    const size_t rawSize = size_t(n) * 64;
    if (file.size() < 5 + rawSize + (proportional ? size_t(n) : 0)) return -1;
    const std::vector<uint8_t> raw(file.begin() + 5, file.begin() + 5 + long(rawSize));
    if (proportional) {
        std::copy_n(file.begin() + 5 + long(rawSize), n, widths.begin());
        // The width is the number of columns drawn, so a value above 8 would run into the pixels
        // of the next glyph.
        for (int g = 0; g < n; ++g)
            if (widths[g] < 1 || widths[g] > 8) return -1;
    }
    // With 60 glyphs, row 1 starts at byte 480 of the file's pixels but at 552 in the slot.
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < n; ++g)
            for (int c = 0; c < 8; ++c)
                pixels[size_t(r) * kMaxGlyphs * 8 + g * 8 + c] = raw[size_t(r) * n * 8 + g * 8 + c];
    FontSlot& s = fontSlots[size_t(slot)];
    s.glyphRows = head[0];
    s.cellWidth = head[1];
    s.glyphCount = uint8_t(n);
    s.isProportional = proportional ? 1 : 0;
    s.glyphPixels = std::move(pixels);
    s.glyphWidths = std::move(widths);
    s.cellSize = 8;
    return 0;
}

int16_t InitFont() {
    ClearFontSlots();
    textTarget = screenBuffer;
    const int16_t r = LoadFont(1, "font8.chv", true);
    if (r != 0) return -1;
    SetTextColourNumber(1, 0, 0);
    return 0;
}

void FreeFonts() {
    for (FontSlot& s : fontSlots) {
        s.glyphPixels.clear();
        s.glyphWidths.clear();
        s.cellSize = 0;
    }
}

void SetTextColourNumber(uint8_t slot, uint8_t number, uint8_t backColour) {
    // Numbers past the table wrap round: 12 picks entry 2, colour 55.
    SetTextColour(slot, kTextColours[number % kTextColours.size()], backColour);
}

// One saved pair serves all slots, so a second call before RestoreTextColour replaces what the
// first one saved. The restore writes to slot 1 only.
void SetTextColour(uint8_t slot, uint8_t colour, uint8_t backColour) {
    FontSlot& s = fontSlots[slot & 3];
    previousTextColour = s.textColour;
    previousBackColour = s.backColour;
    s.textColour = colour;
    s.backColour = backColour;
}

void RestoreTextColour() {
    fontSlots[1].textColour = previousTextColour;
    fontSlots[1].backColour = previousBackColour;
}

namespace {
// The width of one character: glyph width, or a blank cell; glyphs the font lacks are blank.
int CharWidth(const FontSlot& s, uint8_t ch, int& glyph) {
    glyph = GlyphOf(ch);
    if (glyph >= s.glyphCount) glyph = -1;
    if (glyph < 0) return s.cellWidth;
    return s.isProportional ? s.glyphWidths[size_t(glyph)] : s.cellWidth;
}
}  // namespace

int16_t TextWidth(const std::string& text) {
    const FontSlot& s = fontSlots[1];
    if (!s.cellSize) return 0;
    int w = 0, g;
    // Stops at 255 characters, as drawing does; 255 cells of 8 pixels make 2040, which fits the
    // result.
    for (size_t i = 0; i < text.size() && i < 255; ++i) w += CharWidth(s, uint8_t(text[i]), g);
    return int16_t(w);
}

int16_t DrawTextNoRefresh(uint8_t slot, int16_t x, int16_t y, const std::string& text) {
    const FontSlot& s = fontSlots[slot & 3];
    const std::string t = text.substr(0, 255);
    if (t.empty() || !s.cellSize || !textTarget) return 0;
    int width = 0;
    // Each pass draws one pixel row across the whole text. The 16-bit offset wraps within the
    // 65,536-byte buffer instead of leaving it, and width is summed afresh in each pass, so it
    // ends as the width of one row.
    for (int r = 0; r < 8; ++r) {
        uint16_t off = uint16_t(y * 320 + x + r * 320);
        width = 0;
        for (unsigned char ch : t) {
            int g;
            const int w = CharWidth(s, ch, g);
            for (int c = 0; c < w; ++c) {
                const uint8_t v = g < 0 ? 0 : s.glyphPixels[size_t(r) * kMaxGlyphs * 8 + size_t(g) * 8 + size_t(c)];
                textTarget[off++] = v ? uint8_t(s.textColour + v) : s.backColour;
            }
            width += w;
        }
    }
    TxtLogAdd(x, y, int16_t(width), t);
    return int16_t(width);
}

int16_t DrawText(uint8_t slot, int16_t x, int16_t y, const std::string& text) {
    const int16_t w = DrawTextNoRefresh(slot, x, y, text);
    RefreshRect(x, int16_t(y - 8), int16_t(x + w + 4), int16_t(y + 8));
    return w;
}
