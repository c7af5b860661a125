/*
 * Reports each square as empty and computes cell centres for an unturned board.
 */
#include "board/chboard.h"

void InitDrawBoard() {}
void NoInitDrawBoard() {}

int16_t BoardPieceAt(int16_t) { return -1; }

void BoardSquareCentre(int16_t sq, int16_t& x, int16_t& y) {
    x = int16_t(134 + 22 * (sq % 8) + 11);
    y = int16_t(10 + 22 * (7 - sq / 8) + 11);
}
