// The mouse driver: reset, position in 320 x 200 pixels, set position, and per-button
// press and release counts that reading clears.
#pragma once
#include <cstdint>

// Resets the driver: true and the number of buttons when a mouse is there.
bool MouReset(int16_t& buttons);
// Position and the state of the buttons (bit 0 left, bit 1 right).
void MouPosition(int16_t& x, int16_t& y, uint16_t& buttons);
// Moves the pointer.
void MouSetPosition(int16_t x, int16_t y);
// Presses of a button since the last such call; also the state and where the last press was.
void MouPresses(int16_t button, uint16_t& state, uint16_t& count, int16_t& x, int16_t& y);
// Releases of a button since the last such call.
void MouReleases(int16_t button, uint16_t& state, uint16_t& count, int16_t& x, int16_t& y);

// Backends feed the driver through these.
void MouMoveTo(int16_t x, int16_t y);
void MouButton(int16_t button, bool down);
void MouSetPresent(bool present);
// Presses or releases not yet read (scripts wait for a click to be taken).
bool MouPending();
// Presses not yet read. A click has been taken once its press was read: a reader that counts
// presses only (a message box) may leave the release unread for good.
bool MouPressPending();
