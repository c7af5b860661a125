// The font's glyph sheet (assets/font8.txt) and its packing into font8.chv.
//
// The sheet holds the 69 glyphs in order, each a header line and 8 rows of 8 pixels:
//   glyph 36 'a' width 5
//   ........
//   ...
// A pixel is '.' (background), '#' (ink, value 1) or '+' (shade, value 2). The width counts
// the glyph's own spacing (1..8), and no pixel may lie at or beyond it. Glyph 68, the small
// raised o, is named raised_o. Blank lines and lines starting with ';' may stand between glyphs.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kFontGlyphs = 69;

struct FontGlyphs {
    std::array<std::array<uint8_t, 64>, kFontGlyphs> pixels{};  // per glyph, row by row
    std::array<uint8_t, kFontGlyphs> widths{};
};

// The character glyph g stands for in the sheet's headers: "'a'", "'?'", "raised_o".
std::string FontGlyphName(int g);
// Reads a sheet; false with "line N: what is wrong" in error.
bool ParseFontSheet(const std::string& text, FontGlyphs& font, std::string& error);
// The font file: header 8, 8, 69, 0, 0; pixels by rows across all glyphs; the widths.
std::vector<uint8_t> FontFileBytes(const FontGlyphs& font);
// Reads the sheet at sheetPath and writes the font file to outPath; false with a message.
bool PackFont(const std::string& sheetPath, const std::string& outPath, std::string& error);
