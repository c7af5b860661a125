// The headless backend: one virtual clock in microseconds drives everything, and time
// moves only when the program waits or polls, so a run is the same every time.
#include "platform/headless.h"

#include "platform/backend.h"

namespace {
uint64_t virtualMicros = 0;
HlScriptPump scriptPump = nullptr;
HlScriptExit scriptExit = nullptr;
bool pumping = false;
}  // namespace

void HlSetScript(HlScriptPump pump, HlScriptExit atExit) {
    scriptPump = pump;
    scriptExit = atExit;
}

void HlWait(uint64_t micros) { plat::HlAdvance(micros); }

namespace plat {
void HlInit() { virtualMicros = 0; }

uint64_t HlMicros() { return virtualMicros; }

void HlAdvance(uint64_t micros) {
    virtualMicros += micros;
    HlPump(false);
}

void HlPump(bool idle) {
    if (pumping || !scriptPump) return;  // the script's own checks may poll; no recursion
    pumping = true;
    scriptPump(idle);
    pumping = false;
    // A program that waits for the user lets a millisecond pass per look.
    if (idle) virtualMicros += 1000;
}

void HlBeforeExit(int& status) {
    if (scriptExit) status = scriptExit(status);
}
}  // namespace plat
