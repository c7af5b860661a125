// Picking squares and moves on the board, by mouse or with the keyboard cursor (cursorSquare),
// while the five icons stay active.
#pragma once
#include <cstdint>

// The cursor square after a cursor key (Up, Down, Left, Right); a key that cannot move it
// leaves it; a cursor on no square (the pointer left it off the board) comes onto a1.
int16_t CursorStep(int16_t sq, int16_t code);
// Moves the hot frame to cursorSquare when it stands elsewhere (hotFrameSquare).
void FollowCursor();

// Waits for a square 0..63, an icon code 64..68 or the menu request 110; Insert with the
// cursor on no square gives 70. The cursor keys move the hot frame; Insert picks its square.
// With a mouse the frame follows the pointer.
int16_t WaitForSquare();
// Waits for a move: a square that shows a piece (lit while the target is awaited), then any
// other square. Returns 120 with from and to set, or an icon code or 110 (no frame left
// behind). Picking the lit square again cancels it.
int16_t WaitForMove(int16_t& from, int16_t& to);
