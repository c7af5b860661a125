// Clocks: the search's own clock and the game clocks. Readings come from the front end's
// monotonic clock, split into the hours, minutes, seconds and hundredths the clocks add up.
#pragma once
#include <cstdint>

struct ChessClock {
    int16_t hour, minute, second, hundredth;      // time of the last start or reading
    int16_t hours, minutes, seconds, hundredths;  // sums of the differences of each unit
    int16_t count;                                // readings
    double elapsed;                               // seconds in total
};

// The machine's monotonic clock in milliseconds, for the front ends whose time is real.
uint64_t SteadyClockMs();
// The engine's clock in milliseconds: the search front's (engine/search_front.h).
uint64_t EngineClockMs();

// The present time as hours (0..23), minutes, seconds and hundredths.
void ReadClockTime(int16_t& hour, int16_t& minute, int16_t& second, int16_t& hundredth);
void ResetClock(ChessClock& clock);
// Remembers the present time as the start.
void StartClock(ChessClock& clock);
// Adds the time since the last start or reading and goes on running.
void UpdateClock(ChessClock& clock);
