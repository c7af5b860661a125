// Languages and the five-language text type.
#pragma once
#include <array>
#include <cstdint>

// One message in the five languages: Italian, English, French, German, Spanish.
using LangText = std::array<const char*, 5>;

// The language screen: returns the choice 0..4. An offered language (the one kept from the
// last run) is shown lit and Enter takes it; -1 offers none.
int16_t SelectLanguage(int16_t offered = -1);
