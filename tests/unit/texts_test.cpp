// Every text table the program shows, in all five languages, holds only characters the font
// draws: a character without a glyph (a semicolon, a colon, a hyphen, a bracket) would show
// as a blank gap. The tables are read through the program's own list of them, and that list
// is checked against the tables the sources define, so a new lesson cannot be left out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "font/font.h"
#include "platform/data_files.h"
#include "texts/texts.h"

namespace {

// The font as the program loads it from the built data.
class Texts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FilSetDataDir(PAWN_DATA_DIR);
        ASSERT_EQ(InitFont(), 0);
    }
};

// A printf field of a table ("%d", "%2d", "%01d", "%s") stands for digits or a text of its
// own, not for its characters.
std::string WithoutFields(std::string_view t) {
    return std::regex_replace(std::string(t), std::regex("%[0-9]*[ds]"), "0");
}

// True when the font draws the character: the blank, or a glyph the loaded font has and
// that has ink.
bool Drawn(uint8_t ch) {
    if (ch == ' ') return true;
    const FontSlot& s = fontSlots[1];
    const int g = GlyphOf(ch);
    if (g < 0 || g >= s.glyphCount) return false;
    for (int row = 0; row < s.glyphRows; ++row)
        for (int col = 0; col < 8; ++col)
            if (s.glyphPixels[size_t(row) * s.glyphCount * 8 + size_t(g) * 8 + size_t(col)] != 0) return true;
    return false;
}

constexpr const char* kLanguages[] = {"Italian", "English", "French", "German", "Spanish"};

TEST_F(Texts, EveryCharacterOfEveryTableHasAGlyphInTheFont) {
    // The check itself: the marks the font lacks are found, the ones it has pass.
    for (const char c : std::string(";:-()[]\"")) EXPECT_FALSE(Drawn(uint8_t(c))) << c;
    for (const char c : std::string("aZ09 .,'!?/")) EXPECT_TRUE(Drawn(uint8_t(c))) << c;

    for (const TextArea& area : AllTextTables())
        for (size_t i = 0; i < area.texts.size(); ++i)
            for (size_t lang = 0; lang < 5; ++lang) {
                const std::string t = WithoutFields((*area.texts[i])[lang]);
                for (const char c : t)
                    EXPECT_TRUE(Drawn(uint8_t(c))) << area.area << ", table " << i << ", " << kLanguages[lang]
                                                   << ": '" << c << "' in \"" << t << "\"";
            }
}

TEST_F(Texts, ATableSaysSomethingInAllFiveLanguagesOrInNone) {
    for (const TextArea& area : AllTextTables())
        for (size_t i = 0; i < area.texts.size(); ++i) {
            const LangText& t = *area.texts[i];
            const bool any = t[0][0] || t[1][0] || t[2][0] || t[3][0] || t[4][0];
            if (!any) continue;
            for (size_t lang = 0; lang < 5; ++lang)
                EXPECT_NE(t[lang][0], 0) << area.area << ", table " << i << " has no " << kLanguages[lang];
        }
}

// The tables the sources define: "LangText name{" or "= {", and arrays "std::array<LangText, n>".
size_t TablesInTheSources() {
    const std::regex single(R"(\bLangText\s+\w+\s*(\{|=))"),
        array(R"(std::array<\s*LangText\s*,\s*(\d+)\s*>\s*\w+\s*(\{|=))");
    size_t n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(PAWN_SOURCE_DIR) + "/src")) {
        if (e.path().extension() != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        n += size_t(std::distance(std::sregex_iterator(s.begin(), s.end(), single), std::sregex_iterator()));
        for (auto m = std::sregex_iterator(s.begin(), s.end(), array); m != std::sregex_iterator(); ++m)
            n += std::stoul((*m)[1]);
    }
    return n;
}

TEST_F(Texts, TheListHoldsEveryTableTheSourcesDefine) {
    std::set<const LangText*> listed;
    for (const TextArea& area : AllTextTables())
        for (const LangText* t : area.texts) listed.insert(t);
    EXPECT_EQ(listed.size(), TablesInTheSources())
        << "a table is missing from AllTextTables (src/texts/all_tables.cpp): add its area's array there";
}

}  // namespace
