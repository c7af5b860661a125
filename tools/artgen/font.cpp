/*
 * Turns the text glyph sheet into the bytes of the packed font. PackFont loads the whole sheet as
 * one string, ParseFontSheet checks it strictly while filling a FontGlyphs, and FontFileBytes lays
 * that out for writing. Checking stops at the first problem, whose message gains a line number in
 * the parser and the sheet's path in PackFont. The output is opened only after a successful parse,
 * so a faulty sheet leaves an existing font file as it was.
 */
#include "font.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// Characters of glyphs 0..67, in glyph order; glyph 68 has no ASCII character.
constexpr std::string_view kGlyphChars =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz?/.',!";

// The sheet is read in binary, so a CRLF line still ends in '\r' here; without this its rows would
// count 9 characters.
std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// Expects a trimmed line, so one of blanks alone is empty; a ';' after leading spaces is not
// filler.
bool IsFiller(const std::string& line) { return line.empty() || line[0] == ';'; }

// "glyph G NAME width W": true with the width when every field is as expected for glyph g.
bool ReadHeader(const std::string& line, int g, int& width, std::string& why) {
    // A failed extraction leaves its string empty, so a short line needs no check of its own:
    // "glyph 36 'a' width" ends up refused for the width "".
    std::istringstream in(line);
    std::string word, name, widthWord, number, extra;
    in >> word >> number >> name >> widthWord;
    std::string widthText;
    in >> widthText;
    const std::string expected = "glyph " + std::to_string(g) + " " + FontGlyphName(g) + " width W";
    if (word != "glyph" || widthWord != "width" || (in >> extra)) {
        why = "expected a header \"" + expected + "\", found \"" + line + "\"";
        return false;
    }
    // Numbers are compared as text, so "036" does not pass for glyph 36.
    if (number != std::to_string(g) || name != FontGlyphName(g)) {
        why = "expected glyph " + std::to_string(g) + " " + FontGlyphName(g) + ", found glyph " + number + " " + name;
        return false;
    }
    // The single-character test refuses "10" and "08" and lets one digit subtraction give the
    // width.
    if (widthText.size() != 1 || widthText[0] < '1' || widthText[0] > '8') {
        why = "glyph " + std::to_string(g) + " " + name + ": width \"" + widthText + "\" is not 1..8";
        return false;
    }
    width = widthText[0] - '0';
    return true;
}

}  // namespace

std::string FontGlyphName(int g) {
    if (g >= 0 && g < int(kGlyphChars.size())) return std::string("'") + kGlyphChars[size_t(g)] + "'";
    return g == kFontGlyphs - 1 ? "raised_o" : "?";
}

// The font is filled as lines are accepted, so after a failure it holds a partial result; use it
// only when this returns true.
bool ParseFontSheet(const std::string& text, FontGlyphs& font, std::string& error) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(TrimRight(l));
    size_t at = 0;  // next line to read
    auto fail = [&](size_t line, const std::string& why) {
        error = "line " + std::to_string(line + 1) + ": " + why;
        return false;
    };
    for (int g = 0; g < kFontGlyphs; ++g) {
        while (at < lines.size() && IsFiller(lines[at])) ++at;
        if (at == lines.size())
            return fail(at - (at ? 1 : 0), "the sheet ends before glyph " + std::to_string(g) + " " + FontGlyphName(g));
        int width = 0;
        std::string why;
        if (!ReadHeader(lines[at], g, width, why)) return fail(at, why);
        font.widths[size_t(g)] = uint8_t(width);
        const std::string glyph = "glyph " + std::to_string(g) + " " + FontGlyphName(g);
        for (int r = 0; r < 8; ++r) {
            // Filler is not skipped inside a glyph: a blank line here fails as a row of the wrong
            // length.
            ++at;
            if (at == lines.size()) return fail(at - 1, glyph + " has " + std::to_string(r) + " rows, not 8");
            const std::string& row = lines[at];
            if (row.size() != 8)
                return fail(at, glyph + ", row " + std::to_string(r) + ": \"" + row + "\" is not 8 pixels");
            for (int c = 0; c < 8; ++c) {
                const char p = row[size_t(c)];
                if (p != '.' && p != '#' && p != '+')
                    return fail(at, glyph + ", row " + std::to_string(r) + ": '" + std::string(1, p) +
                                        "' is not one of . # +");
                // Width 5 leaves columns 0 to 4 for ink.
                if (p != '.' && c >= width)
                    return fail(at, glyph + ", row " + std::to_string(r) + ": ink in column " + std::to_string(c) +
                                        ", at or beyond the width " + std::to_string(width));
                font.pixels[size_t(g)][size_t(r * 8 + c)] = p == '.' ? 0 : p == '#' ? 1 : 2;
            }
        }
        ++at;
    }
    while (at < lines.size() && IsFiller(lines[at])) ++at;
    if (at < lines.size()) return fail(at, "unexpected text after the last glyph: \"" + lines[at] + "\"");
    return true;
}

std::vector<uint8_t> FontFileBytes(const FontGlyphs& font) {
    // The size is 5 + 69 * 64 + 69 = 4490 bytes; column c of row r in glyph g lands at 5 + r * 552
    // + g * 8 + c.
    std::vector<uint8_t> out{8, 8, uint8_t(kFontGlyphs), 0, 0};
    // Row r of every glyph follows row r - 1 of every glyph, so drawing steps by a fixed stride.
    for (int r = 0; r < 8; ++r)
        for (const auto& glyph : font.pixels) out.insert(out.end(), glyph.begin() + r * 8, glyph.begin() + r * 8 + 8);
    out.insert(out.end(), font.widths.begin(), font.widths.end());
    return out;
}

bool PackFont(const std::string& sheetPath, const std::string& outPath, std::string& error) {
    std::ifstream in(sheetPath, std::ios::binary);
    if (!in) {
        error = "cannot read " + sheetPath;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    FontGlyphs font;
    std::string why;
    if (!ParseFontSheet(text.str(), font, why)) {
        error = sheetPath + ": " + why;
        return false;
    }
    const std::vector<uint8_t> bytes = FontFileBytes(font);
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(outPath).parent_path();
    // A failure here is not reported through ec; it shows when the file cannot be opened below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    // Writing to a stream that failed to open fails too, and the flush brings out errors in
    // buffered bytes before success is returned.
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())) || !out.flush()) {
        error = "cannot write " + outPath;
        return false;
    }
    return true;
}
