// Every text table with the room it has where the program shows it and the line of each
// language's text in the translation files, for the checks of the texts. Generated from the
// template's "Room:" comments into the library pawn_text_places, which only the tests link.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

#include "texts/language.h"

constexpr size_t kLanguageCount = std::tuple_size_v<LangText>;

struct TextTable {
    std::string_view name;  // the table's name, the message's context in the PO files
    const LangText* text;
    int16_t width;          // one line of at most this many pixels, or 0
    int16_t lines;          // at most this many panel lines, word-wrapped, or 0
    bool hasFields;         // a printf format: its fields stand for numbers (%s for a square or a move)
    std::array<int32_t, kLanguageCount> poLines;  // the msgstr line in each language's file, 0 if it has none
};

// Every table of the template, in its order.
std::span<const TextTable> AllTextTables();
// Each language's PO file, relative to the source tree, in the order of LangText.
std::span<const std::string_view> TextFiles();
