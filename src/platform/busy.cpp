/*
 * Headless runs pump the script or advance virtual time, while window runs only read the clock.
 */
#include "platform/busy.h"

#include "platform/backend.h"

using namespace plat;

void PlatIdleWhileBusy() {
    if (headless) HlPump(true);
}

uint64_t PlatEngineClockMs() {
    if (headless) {
        HlAdvance(100);
        return HlMicros() / 1000;
    }
    return WinMicros() / 1000;
}
