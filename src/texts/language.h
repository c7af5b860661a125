// Languages and the five-language text type.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// One message in the five languages: Italian, English, French, German, Spanish.
using LangText = std::array<const char*, 5>;

// The language every screen speaks: 0 Italian, 1 English, 2 French, 3 German, 4 Spanish.
// The language screen sets it at start-up.
extern int16_t currentLanguage;

// The text in the language in use.
inline const char* InLanguage(const LangText& t) { return t[size_t(currentLanguage)]; }
