// The board view.
#pragma once
#include <cstdint>

// Builds the board view: loads the board set, draws it, saves the empty cells.
void InitDrawBoard();
// Releases the board view (its set unloaded, its records dropped).
void NoInitDrawBoard();

// For scripts and tests: the piece code the view shows on a square (0..63, a1 = 0), −1 empty.
int16_t BoardPieceAt(int16_t sq);
// The middle of a square as the view lays it out now (turned or not).
void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y);
