// Time: the 18.2 Hz tick counter with its 16-bit wrap, the time of day, delays, and a
// monotonic microsecond clock. Headless runs read all of them from one virtual clock.
#pragma once
#include <cstdint>

// The tick counter, about 18.2065 per second, wrapping from 65,535 to 0.
uint16_t TimTicks();
// Sets the counter's present value (tests use it to cross the wrap).
void TimSetTicks(uint16_t value);
// Waits the given milliseconds (the window keeps pumping its events meanwhile).
void TimDelay(uint32_t ms);
// Time of day.
void TimTimeOfDay(int& hours, int& minutes, int& seconds, int& hundredths);
// Microseconds since the program started; never goes back.
uint64_t TimMicros();
