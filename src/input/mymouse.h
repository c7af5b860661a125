// The mouse: the driver, the pointer drawn into the buffer while it is polled, single presses.
#pragma once
#include <cstdint>

extern int16_t MousePresent;  // −1 without a mouse
extern int16_t MSi;           // pointer sprite in the loaded set, −1 for none

int16_t StartMouse();
