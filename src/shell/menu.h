// The lesson menu: 24 lines in two columns of 12 below the upper part of the menu picture.
// Line 22 is empty and can never be chosen.
#pragma once
#include <array>
#include <cstdint>

// The lines' titles and numbers are texts (kMenuTitles, kMenuNumbers in texts/texts.h).
extern std::array<uint8_t, 24> menuLineMarked;  // the line of the last lesson run

// Shows the menu with `line` highlighted; returns the line chosen (never 22).
int16_t RunMenu(int16_t line);
// Writes the line's number and title in the palette colour and refreshes the menu area.
void WriteMenuLine(int16_t line, uint8_t colour);
// The line under a point of the menu area.
int16_t MenuLineAt(int16_t x, int16_t y);
void HighlightMenuLine(int16_t line);
void UnhighlightMenuLine(int16_t line);
// Where the cursor keys take the highlight from `line` (Up, Down, Left, Right; others stay).
int16_t MenuStep(int16_t line, int16_t key);

// Palette colours of the lines.
constexpr uint8_t kMenuHighlight = 172, kMenuMarked = 204, kMenuPlain = 240;
