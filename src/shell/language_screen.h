// The language screen at start-up: five flags and their letters.
#pragma once
#include <cstdint>

// Returns the choice 0..4. An offered language (the one kept from the last run) is shown lit
// and Enter takes it; -1 offers none.
int16_t SelectLanguage(int16_t offered = -1);
