// Console keyboard with DOS semantics: a byte queue; a key without a character arrives as
// a 0 byte followed by its scan code.
#pragma once
#include <cstdint>

// true when a byte is waiting.
bool KbdHit();
// The next byte, waiting for one if none is there.
uint8_t KbdGet();
// Puts a key into the queue: a character (1..255), or 0 and a scan code.
void KbdPush(uint8_t ch, uint8_t scan = 0);
// true when nothing is waiting (no poll cost).
bool KbdQueueEmpty();
// Drops everything waiting.
void KbdFlush();
