// Keys, icons and the answer widgets; square picking on the board.
#pragma once
#include <cstdint>

extern int16_t Sq_Hot, OldSq_Hot;  // the keyboard square cursor, 70 for none

// Reads one key: its character, or scan code * 256; with wait 0 returns 0 when none waits.
int16_t getKey(uint8_t wait);
// 1 when a click or a key was waiting (and takes it), else 0.
int16_t KeyPress();
