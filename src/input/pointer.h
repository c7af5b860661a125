// The mouse: the driver, the pointer drawn into the buffer while it is polled, single presses.
//
// The pointer is a sprite of the loaded set drawn with its top-left corner at (pointerX, pointerY);
// callers get the corner plus (4, 4), the middle of the 9 x 9 pointer. The driver's own
// position is that middle point, so a click lands where the user sees the pointer's centre.
// The pointer is in the buffer only inside GetMousePress; between polls nothing else has to
// take it into account.
#pragma once
#include <cstdint>

#include "graphics/sprites.h"

extern int16_t mouseButtons;              // −1 without a mouse, else the number of buttons
extern int16_t pointerSprite;             // pointer sprite in the loaded set, −1 for none
extern int16_t pointerDrawn;              // 1 while the pointer is drawn in the buffer, −1 while not
extern int16_t pointerX, pointerY;        // the pointer's corner, the last position read
extern int16_t pointerMinX, pointerMaxX;  // range allowed for pointerX
extern int16_t pointerMinY, pointerMaxY;  // range allowed for pointerY
extern SpriteSave underPointer;           // what the pointer covers
extern uint8_t buttonReleased;            // 1 when the next press may be reported
// 1 when the last poll found the pointer elsewhere than the poll before. Screens that the
// keys drive too let the pointer take over only then (or on a click): a pointer that rests
// in the window, or outside it, must not undo every key.
extern uint8_t pointerMoved;

// Resets the driver, the pointer and the range (whole screen); returns mouseButtons.
int16_t StartMouse();
// Moves the pointer so that its corner is at (x, y); nothing without a mouse.
void SetMousePos(int16_t x, int16_t y);
// Ranges for the reported position: x1..x2 and y1..y2 (the pointer stays on the screen).
void SetMouseXBound(int16_t x1, int16_t x2);
void SetMouseYBound(int16_t y1, int16_t y2);
void SetMouseBound(int16_t x1, int16_t x2, int16_t y1, int16_t y2);
// Shows and hides the pointer (each with its 20 ms pause).
void ShowPointer();
void HidePointer();
// One poll: position (pulled into the range) and a press, reported once until the button
// has been let go. Without a mouse: count 0, status 1, x and y untouched.
void GetMousePress(int16_t button, int16_t& status, int16_t& count, int16_t& x, int16_t& y);
// Presses of the left button since the last look (0 without a mouse); a press blocks the
// next report until the button is let go.
int16_t TakeMousePresses();
