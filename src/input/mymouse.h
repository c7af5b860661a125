// The mouse: the driver, the pointer drawn into the buffer while it is polled, single presses.
#pragma once
#include <cstdint>

extern int16_t MousePresent;  // −1 without a mouse
extern int16_t MSi;           // pointer sprite in the loaded set, −1 for none

int16_t StartMouse();
// Presses of the left button since the last look (0 without a mouse); a press blocks the
// next report until the button is let go.
int16_t MousePress();
