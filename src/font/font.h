// The bitmap font "font8.chv" and text drawing into the screen buffer.
//
// Font file: byte 0 rows (8), byte 1 bytes a row (8), byte 2 the glyph count N (at most 69),
// two unused bytes, then 64 * N glyph pixels ordered by row across all glyphs, then N widths
// (1..8). A glyph pixel v != 0 is drawn in (text colour + v) mod 256, 0 in the background:
// text is opaque. Blank cells are 8 pixels wide.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxGlyphs = 69;

struct FontSlot {
    std::vector<uint8_t> glyphPixels;  // 69 * 64 glyph pixels, by rows across glyphs
    std::vector<uint8_t> glyphWidths;  // 69 widths
    uint8_t glyphRows = 0;
    uint8_t cellWidth = 0;
    uint8_t glyphCount = 0;
    uint8_t isProportional = 0;
    uint8_t cellSize = 0;  // 8 while the slot holds a font
    uint8_t textColour = 0;
    uint8_t backColour = 255;
};

extern std::array<FontSlot, 4> fontSlots;   // slots 1..3; 0 unused
extern uint8_t* textTarget;                 // the buffer text is drawn into
extern uint8_t previousTextColour, previousBackColour;
extern const std::array<uint8_t, 10> kTextColours;

// Empties the slots, loads "font8.chv" into slot 1 as proportional, colour 0 on 0; 0 or −1.
int16_t InitFont();
void ClearFontSlots();
// 0, or −1 when the file cannot be opened, is not an 8 x 8 font of at most 69 glyphs,
// is cut short, or has a width outside 1..8.
int16_t LoadFont(int16_t slot, const std::string& name, bool proportional);
void FreeFonts();
void SetTextColourNumber(uint8_t slot, uint8_t number, uint8_t backColour);
void SetTextColour(uint8_t slot, uint8_t colour, uint8_t backColour);
void RestoreTextColour();
// Draws the text with its top-left corner at (x, y); returns its width. No refresh.
int16_t DrawTextNoRefresh(uint8_t slot, int16_t x, int16_t y, const std::string& text);
// The same, then refreshes (x, y − 8)–(x + width + 4, y + 8).
int16_t DrawText(uint8_t slot, int16_t x, int16_t y, const std::string& text);
// The width the text would have in slot 1, drawing nothing.
int16_t TextWidth(const std::string& text);
// Glyph number of a character, or −1 for a blank cell.
int GlyphOf(uint8_t ch);
