// The lesson menu: the lesson registry's lines (lessons/registry.h) in two columns below the
// upper part of the menu picture, the first half on the left. A line without an entry point
// (the empty one before lesson 13) holds no lesson: it names the report card, which a click on
// it or F3 opens; the arrows pass over it. Beside each lesson's number, its mark (begun, one
// to three stars).
#pragma once
#include <vector>
#include <cstdint>
#include <string>

// One flag a menu line: 1 on the line of the last lesson run.
extern std::vector<uint8_t> menuLineMarked;

// What RunMenu returns for the report card.
constexpr int16_t kReportCardLine = -2;
// A line to show once on the crest's foot the next time the menu opens ("" none).
extern std::string menuGreeting;

// Shows the menu with `line` highlighted; returns the line chosen (always one that can be),
// or kReportCardLine.
int16_t RunMenu(int16_t line);
// Writes the line's number and title in the palette colour and refreshes the menu area.
void WriteMenuLine(int16_t line, uint8_t colour);
// The lines the menu's picture has room for: a registry with more shows only these (the
// registry's test keeps it within them).
int16_t MenuCapacity();
// The line under a point of the menu area.
int16_t MenuLineAt(int16_t x, int16_t y);
void HighlightMenuLine(int16_t line);
void UnhighlightMenuLine(int16_t line);
// Where the cursor keys take the highlight from `line` (Up, Down, Left, Right; others stay).
// Up passes over a line that cannot be chosen; the menu moves on from one that the other
// keys reach to the next line down.
int16_t MenuStep(int16_t line, int16_t key);

// Palette colours of the lines.
constexpr uint8_t kMenuHighlight = 172, kMenuMarked = 204, kMenuPlain = 240;
