// Every text table the program shows, in every language, as the translation files give it:
// each character is one the font draws (a semicolon, a colon, a hyphen or a bracket would show
// as a blank gap), and each text fits the room its place has (the template's "Room:" comment),
// measured with the built font and the panel's own word wrap. A fault names the PO file and
// the line a translator edits.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "font/font.h"
#include "panel/panel.h"
#include "platform/data_files.h"
#include "texts/text_places.h"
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

// The text as shown with its printf fields filled (a number of one digit and of two, for the
// wider; a word field with a child's long name), or as it stands.
std::vector<std::string> AsShown(const TextTable& t, const char* text) {
    if (!t.hasFields) return {text};
    if (std::string_view(text).find("%s") != std::string_view::npos) return {FillIn(text, "Maria Luisa")};
    std::vector<std::string> shown;
    for (const int n : {9, 99}) {
        char s[256];
        std::snprintf(s, sizeof s, text, n);
        shown.push_back(s);
    }
    return shown;
}

// What is wrong with one language's text of a table, each fault one line that names the file
// and line to edit; empty when it is right.
std::vector<std::string> Faults(const TextTable& t, size_t lang, std::string_view file) {
    const char* text = (*t.text)[lang];
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) {
        std::ostringstream s;
        s << file << ':' << t.poLines[lang] << ": " << t.name << " \"" << text << "\": " << what;
        faults.push_back(s.str());
    };
    const std::string_view marks = t.hasFields ? "%" : "";
    for (const char c : std::string_view(text))
        if (!Drawn(uint8_t(c)) && marks.find(c) == std::string_view::npos)
            fault(std::string("the font has no '") + c + "'");
    for (const std::string& s : AsShown(t, text)) {
        if (t.width) {
            if (const int16_t w = PanelTextWidth(s); w > t.width)
                fault(std::to_string(w) + " pixels wide, its place holds " + std::to_string(t.width));
            continue;
        }
        if (const size_t n = WrapLines(s).size(); n > size_t(t.lines))
            fault("takes " + std::to_string(n) + " panel lines, its place holds " + std::to_string(t.lines));
        std::istringstream words(s);
        for (std::string w; words >> w;)
            if (PanelTextWidth(w) > kPanelWidth) fault("the word \"" + w + "\" is wider than a panel line");
    }
    return faults;
}

TEST_F(Texts, EveryTextOfEveryLanguageHasTheFontsLettersAndFitsItsPlace) {
    // The font check itself: the marks the font lacks are found, the ones it has pass.
    for (const char c : std::string(";:-()[]\"%")) EXPECT_FALSE(Drawn(uint8_t(c))) << c;
    for (const char c : std::string("aZ09 .,'!?/")) EXPECT_TRUE(Drawn(uint8_t(c))) << c;

    ASSERT_EQ(TextFiles().size(), kLanguageCount);
    size_t checked = 0;
    for (const TextTable& t : AllTextTables()) {
        EXPECT_TRUE((t.width > 0) != (t.lines > 0)) << t.name << " has one room";
        for (size_t lang = 0; lang < kLanguageCount; ++lang) {
            for (const std::string& f : Faults(t, lang, TextFiles()[lang])) ADD_FAILURE() << f;
            ++checked;
        }
    }
    EXPECT_GT(checked, 300u * kLanguageCount);
}

// A table of broken texts: each fault is found and named by file, line and table.
TEST_F(Texts, AFaultNamesTheFileTheLineAndTheText) {
    const LangText wide{"una riga lunghissima che non entra mai", "", "", "", ""};
    const LangText tall{"molte parole su molte righe del pannello, piu' di quante ne entrino in due", "", "", "", ""};
    const LangText marks{"punto; e virgola", "", "", "", ""};
    const LangText field{"Livello %2d", "", "", "", ""};
    const LangText fits{"premi un tasto", "", "", "", ""};
    const TextTable tables[] = {
        {"kWide", &wide, 94, 0, false, {11}},  {"kTall", &tall, 0, 2, false, {22}},
        {"kMarks", &marks, 94, 0, false, {33}}, {"kField", &field, 40, 0, true, {44}},
        {"kFits", &fits, 94, 0, false, {55}},
    };
    const auto first = [&](size_t i) {
        const auto f = Faults(tables[i], 0, "it.po");
        return f.empty() ? std::string() : f.front();
    };
    EXPECT_EQ(first(0).rfind("it.po:11: kWide \"una riga lunghissima che non entra mai\": ", 0), 0u) << first(0);
    EXPECT_NE(first(0).find("pixels wide, its place holds 94"), std::string::npos) << first(0);
    EXPECT_NE(first(1).find("it.po:22: kTall"), std::string::npos) << first(1);
    EXPECT_NE(first(1).find("panel lines, its place holds 2"), std::string::npos) << first(1);
    EXPECT_EQ(first(2), "it.po:33: kMarks \"punto; e virgola\": the font has no ';'");
    // A field is measured filled with a number, and its % is no missing letter.
    const auto fieldFaults = Faults(tables[3], 0, "it.po");
    ASSERT_FALSE(fieldFaults.empty());
    for (const std::string& f : fieldFaults) {
        EXPECT_EQ(f.rfind("it.po:44: kField \"Livello %2d\": ", 0), 0u) << f;
        EXPECT_EQ(f.find("the font"), std::string::npos) << f;
    }
    EXPECT_TRUE(Faults(tables[4], 0, "it.po").empty());
}

}  // namespace
