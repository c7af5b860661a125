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
// The pause that gave the old screen's mouse pointer its time on screen between two polls.
// The window keeps showing the pointer between polls, so it does not wait for it (a user's
// key is never held up by the pointer); headless runs count it whole, so that scripts keep
// their timing.
void TimPointerPause(uint32_t ms);
// When the tick counter will reach the target (TimMicros); now when it has. A target more
// than half the counter's range behind counts as reached, as the tick comparisons say.
uint64_t TimTicksMicros(uint16_t target);
// Sleeps until the tick counter reaches the target (at once when it has).
void TimWaitTicks(uint16_t target);
// Time of day.
void TimTimeOfDay(int& hours, int& minutes, int& seconds, int& hundredths);
// Today's date as 20260115 (local time); headless runs are always on 15 January 2026.
int32_t TimToday();
// Microseconds since the program started; never goes back.
uint64_t TimMicros();
