/*
 * Splits a millisecond clock into hours to hundredths and adds the differences between readings to
 * a ChessClock: StartClock stores a reading, and each UpdateClock adds the time since the stored
 * one and stores the new one.
 */
#include "engine/clock.h"

#include <chrono>

#include "engine/search_front.h"

uint64_t SteadyClockMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint64_t EngineClockMs() { return ActiveSearchFront().ClockMs(); }

void ReadClockTime(int16_t& hour, int16_t& minute, int16_t& second, int16_t& hundredth) {
    const uint64_t c = EngineClockMs() / 10;
    hour = static_cast<int16_t>(c / 360000 % 24);
    minute = static_cast<int16_t>(c / 6000 % 60);
    second = static_cast<int16_t>(c / 100 % 60);
    hundredth = static_cast<int16_t>(c % 100);
}

void ResetClock(ChessClock& clock) { clock = {}; }

void StartClock(ChessClock& clock) { ReadClockTime(clock.hour, clock.minute, clock.second, clock.hundredth); }

void UpdateClock(ChessClock& clock) {
    int16_t h, m, s, c;
    ReadClockTime(h, m, s, c);
    // From 23:59 to 00:01 h becomes 24, so dh is 1 and dm is -58; single differences may be
    // negative, but elapsed grows by 3600 - 3480 = 120 seconds.
    if (clock.hour > h) h += 24;  // past midnight
    const int dh = h - clock.hour, dm = m - clock.minute, ds = s - clock.second, dc = c - clock.hundredth;
    clock.hours += dh;
    clock.minutes += dm;
    clock.seconds += ds;
    clock.hundredths += dc;
    ++clock.count;
    clock.elapsed += dc * 0.01 + ds + dm * 60.0 + dh * 3600.0;
    clock.hour = h % 24;
    clock.minute = m;
    clock.second = s;
    clock.hundredth = c;
}
