// Checks shared by the tests that every text fits where the program shows it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "panel/panel.h"
#include "texts/language.h"

// Only the font's letters: A-Z, a-z, digits, the blank and . , ' ! ? /, and the extra marks a
// table may hold (a format's %).
inline bool UsesOnlyFontLetters(const char* t, std::string_view extra = "") {
    for (const char* p = t; *p; ++p) {
        const char c = *p;
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        std::string_view(" .,'!?/").find(c) != std::string_view::npos ||
                        extra.find(c) != std::string_view::npos;
        if (!ok) return false;
    }
    return true;
}

// Where a text is shown: a width in pixels on one line, or (width 0) the lines it may wrap to.
struct TextPlace {
    const LangText* text;
    int16_t width;
    int16_t lines;
};

// Every place's text, in the language now chosen, fits.
inline void ExpectTextsFit(std::span<const TextPlace> places, int16_t lang) {
    for (const TextPlace& p : places) {
        const char* s = (*p.text)[size_t(lang)];
        if (p.width)
            EXPECT_LE(PanelTextWidth(s), p.width) << s;
        else
            EXPECT_LE(WrapLines(s).size(), size_t(p.lines)) << s;
    }
}
