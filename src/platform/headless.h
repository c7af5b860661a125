// The headless backend's script seam: the program hands the backend a function that runs
// the test script; the backend calls it at every poll (idle true when the program waits for
// the user), and once more when the program ends.
#pragma once
#include <cstdint>

using HlScriptPump = void (*)(bool idle);
using HlScriptExit = int (*)(int status);   // returns the status the run ends with
void HlSetScript(HlScriptPump pump, HlScriptExit atExit);
// Lets virtual time pass (headless only; nothing in the window).
void HlWait(uint64_t micros);
// The program calls this once the script is done and the program waits: the run ends.
