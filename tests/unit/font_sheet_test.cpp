// The font sheet in assets/ packs into a font8.chv the layout can rely on, and the packer
// refuses damaged sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "font.h"

namespace {

const std::string kSheet = std::string(PAWN_SOURCE_DIR) + "/assets/font8.txt";
// Each glyph takes 8 by 8 pixels at one byte each, so 69 glyphs, numbered 0 to 68, make 4416
// bytes. With 5 header bytes in front and one width byte per glyph behind, the file has 4490.
constexpr size_t kPixelBytes = size_t(kFontGlyphs) * 64;

// The running test's name goes in front, so tests using the same file name do not overwrite each
// other. current_test_info() is null outside a running test, so this must not be called from a
// global initialiser.
std::string TempPath(const std::string& name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::path(::testing::TempDir()) / (std::string(test->name()) + "_" + name)).string();
}

// A file that cannot be opened yields an empty vector rather than an error, so callers check the
// size before they index into the result.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The packed asset font, read back from the file the packer wrote.
struct PackedFont {
    std::vector<uint8_t> bytes;
    // Row r of all glyphs comes before row r + 1: the pixels form one strip 8 rows high and 69 * 8
    // = 552 bytes wide. Glyph 10, row 1, column 0 is at 5 + 552 + 80 = 637.
    uint8_t Pixel(int g, int r, int c) const {
        return bytes[5 + size_t(r) * kFontGlyphs * 8 + size_t(g) * 8 + size_t(c)];
    }
    int Width(int g) const { return bytes[5 + kPixelBytes + size_t(g)]; }
    // Text width as the program measures it: glyph widths, 8 for a blank or any other character.
    int TextWidth(const std::string& text) const {
        int w = 0;
        for (const char ch : text) {
            // Glyph numbers run 0-9 for digits, 10-35 for capitals, 36-61 for small letters and
            // 62-67 for the six marks; -1 means no glyph. "4.a" therefore adds the widths of
            // glyphs 4, 64 and 36. Glyph 68, the raised o, has no character here.
            int g = -1;
            if (ch >= '0' && ch <= '9') g = ch - '0';
            else if (ch >= 'A' && ch <= 'Z') g = 10 + ch - 'A';
            else if (ch >= 'a' && ch <= 'z') g = 36 + ch - 'a';
            else if (const size_t p = std::string_view("?/.',!").find(ch); p != std::string_view::npos) g = 62 + int(p);
            w += g < 0 ? 8 : Width(g);
        }
        return w;
    }
};

PackedFont PackAsset() {
    const std::string out = TempPath("font8.chv");
    std::string error;
    // A failed pack is reported but does not stop the test, and the bytes may then be empty; that
    // is why both callers assert the file size before reading a pixel or a width.
    EXPECT_TRUE(PackFont(kSheet, out, error)) << error;
    return {ReadBytes(out)};
}

TEST(FontSheet, PacksIntoAWellFormedFont) {
    const PackedFont font = PackAsset();
    ASSERT_EQ(font.bytes.size(), 5 + kPixelBytes + kFontGlyphs);
    EXPECT_EQ(font.bytes[0], 8);
    EXPECT_EQ(font.bytes[1], 8);
    EXPECT_EQ(font.bytes[2], kFontGlyphs);
    EXPECT_EQ(font.bytes[3], 0);
    EXPECT_EQ(font.bytes[4], 0);
    for (int g = 0; g < kFontGlyphs; ++g) {
        const int w = font.Width(g);
        EXPECT_GE(w, 1) << FontGlyphName(g);
        EXPECT_LE(w, 8) << FontGlyphName(g);
        // A glyph of blanks would pass the width and colour checks, so ink is gathered over all 64
        // pixels and tested apart.
        bool ink = false;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const uint8_t v = font.Pixel(g, r, c);
                // Text colour 102 on 105 leaves room for values 1 and 2 only.
                EXPECT_LE(v, 2) << FontGlyphName(g) << " row " << r << " column " << c;
                EXPECT_TRUE(v == 0 || c < w) << FontGlyphName(g) << " has ink beyond its width, row " << r;
                ink = ink || v;
            }
        EXPECT_TRUE(ink) << FontGlyphName(g) << " is empty";
    }
}

TEST(FontSheet, WidthsFitTheLayout) {
    const PackedFont font = PackAsset();
    ASSERT_EQ(font.bytes.size(), 5 + kPixelBytes + kFontGlyphs);
    struct Case {
        const char* text;
        int limit;
        const char* where;
    };
    const Case cases[] = {
        {"disadvantageous", 94, "a panel line"},
        {"ADVANTAGEOUS", 94, "a panel line"},
        {"OUTSTANDING!", 94, "a panel line"},
        {"COORDINATES,", 94, "a panel line"},
        {"4.a", 25, "the menu's number column"},
        {"4.b", 25, "the menu's number column"},
        {"13.", 25, "the menu's number column"},
        {"0.00.00", 48, "the clock field"},
        {"9.59.59", 48, "the clock field"},
        {"Yes", 41, "a yes/no button"},
        {"No", 41, "a yes/no button"},
        {"Si", 41, "a yes/no button"},
        {"Oui", 41, "a yes/no button"},
        {"Non", 41, "a yes/no button"},
        {"Ja", 41, "a yes/no button"},
        {"Nein", 41, "a yes/no button"},
    };
    for (const Case& c : cases) EXPECT_LE(font.TextWidth(c.text), c.limit) << '"' << c.text << "\" in " << c.where;
    EXPECT_EQ(font.TextWidth("  "), 16) << "the blank is 8 px";

    // Words of the other languages are only known to fit if the letters stay this narrow.
    int small = 0, capitals = 0;
    for (int i = 0; i < 26; ++i) {
        small += font.Width(36 + i);
        capitals += font.Width(10 + i);
    }
    // Multiplying by ten keeps the average in whole numbers: 62 * 26 = 1612, so the small letters
    // may total 161 px; the capitals, with 2028, may total 202.
    EXPECT_LE(small * 10, 62 * 26) << "small letters average over 6.2 px";
    EXPECT_LE(capitals * 10, 78 * 26) << "capitals average over 7.8 px";
}

using Lines = std::vector<std::string>;

// A valid sheet of our own: glyph g is (g % 8) + 1 wide with one ink pixel in row g % 8,
// column 0, and one shade pixel at row 7 - g % 8 in its last column.
Lines TestSheetLines() {
    Lines lines{"; test sheet"};
    for (int g = 0; g < kFontGlyphs; ++g) {
        // Glyph 10 gives 10 % 8 = 2: width 3, '#' in row 2, column 0, and '+' in row 5, column 2.
        // The two row numbers add up to 7, so they cannot coincide and neither mark overwrites the
        // other.
        const int w = g % 8 + 1;
        lines.push_back("glyph " + std::to_string(g) + " " + FontGlyphName(g) + " width " + std::to_string(w));
        for (int r = 0; r < 8; ++r) {
            std::string row(8, '.');
            if (r == 7 - g % 8) row[size_t(w - 1)] = '+';
            if (r == g % 8) row[0] = '#';
            lines.push_back(row);
        }
        lines.push_back("");
    }
    return lines;
}

std::string Join(const Lines& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Line index (0-based) of glyph g's header in TestSheetLines().
size_t HeaderLine(int g) { return 1 + size_t(g) * 10; }

TEST(FontSheet, PackerLaysRowsOutAcrossGlyphs) {
    FontGlyphs font;
    std::string error;
    ASSERT_TRUE(ParseFontSheet(Join(TestSheetLines()), font, error)) << error;
    const std::vector<uint8_t> bytes = FontFileBytes(font);
    ASSERT_EQ(bytes.size(), 5 + kPixelBytes + kFontGlyphs);
    for (int g = 0; g < kFontGlyphs; ++g) {
        const int w = g % 8 + 1;
        EXPECT_EQ(bytes[5 + kPixelBytes + size_t(g)], w);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                // '#' packs as 1, '+' as 2 and '.' as 0. The places differ between neighbouring
                // glyphs, so a packer that stored whole glyphs one after another would fail here.
                const uint8_t want = (r == g % 8 && c == 0) ? 1 : (r == 7 - g % 8 && c == w - 1) ? 2 : 0;
                EXPECT_EQ(bytes[5 + size_t(r) * kFontGlyphs * 8 + size_t(g) * 8 + size_t(c)], want)
                    << "glyph " << g << " row " << r << " column " << c;
            }
    }
}

TEST(FontSheet, RefusesDamagedSheets) {
    struct Case {
        const char* what;
        void (*damage)(Lines&);
        const char* message;  // part of the expected error, with the line number
    };
    const Case cases[] = {
        {"a glyph missing", [](Lines& l) { l.erase(l.begin() + long(HeaderLine(5)), l.begin() + long(HeaderLine(6))); },
         "line 52: expected glyph 5 '5', found glyph 6 '6'"},
        {"glyphs out of order", [](Lines& l) { std::swap(l[HeaderLine(40)], l[HeaderLine(41)]); },
         "line 402: expected glyph 40 'e'"},
        {"a wrong name", [](Lines& l) { l[HeaderLine(68)] = "glyph 68 'o' width 5"; },
         "line 682: expected glyph 68 raised_o"},
        {"a short row", [](Lines& l) { l[HeaderLine(3) + 2] = "......."; }, "line 34: glyph 3 '3', row 1"},
        {"a long row", [](Lines& l) { l[HeaderLine(3) + 8] = "........."; }, "line 40: glyph 3 '3', row 7"},
        {"a foreign pixel", [](Lines& l) { l[HeaderLine(10) + 1] = "#x......"; }, "line 103: glyph 10 'A', row 0: 'x'"},
        {"seven rows", [](Lines& l) { l.erase(l.begin() + long(HeaderLine(2) + 8)); }, "line 30: glyph 2 '2', row 7"},
        {"width 9", [](Lines& l) { l[HeaderLine(7)] = "glyph 7 '7' width 9"; }, "line 72: glyph 7 '7': width \"9\""},
        {"width 0", [](Lines& l) { l[HeaderLine(8)] = "glyph 8 '8' width 0"; }, "line 82: glyph 8 '8': width \"0\""},
        {"ink beyond the width", [](Lines& l) { l[HeaderLine(0) + 1] = ".#......"; },
         "line 3: glyph 0 '0', row 0: ink in column 1"},
        {"no width", [](Lines& l) { l[HeaderLine(1)] = "glyph 1 '1'"; }, "line 12: expected a header"},
        {"cut short", [](Lines& l) { l.resize(HeaderLine(68)); }, "the sheet ends before glyph 68 raised_o"},
        {"text after the end", [](Lines& l) { l.push_back("glyph 69 'x' width 5"); }, "line 692: unexpected text"},
    };
    for (const Case& c : cases) {
        Lines lines = TestSheetLines();
        c.damage(lines);
        FontGlyphs font;
        std::string error;
        EXPECT_FALSE(ParseFontSheet(Join(lines), font, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
}

TEST(FontSheet, PackFontWritesNothingForABadSheet) {
    Lines lines = TestSheetLines();
    lines[HeaderLine(20)] = "glyph 20 'K' width 9";
    const std::string sheet = TempPath("bad.txt"), out = TempPath("bad.chv");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // sheet before PackFont opens it.
    std::ofstream(sheet) << Join(lines);
    // A file left by an earlier run would make the exists() check below fail; removing one that is
    // not there is no error.
    std::filesystem::remove(out);
    std::string error;
    EXPECT_FALSE(PackFont(sheet, out, error));
    EXPECT_NE(error.find(sheet + ": line 202:"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out));

    EXPECT_FALSE(PackFont(TempPath("absent.txt"), out, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
