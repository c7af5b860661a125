// The lesson menu.
#pragma once
#include <array>
#include <cstdint>

extern std::array<uint8_t, 24> LessSelected;  // the line of the last lesson run
// Shows the menu with `line` highlighted; returns the line chosen (never 22).
int16_t menu(int16_t line);
