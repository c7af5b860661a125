// The engine's front end for tools that run it without a user (the perft tool): no
// command ever arrives, nothing is reported, time is the machine's steady clock.

#include "engine/report.h"
#include "engine/search.h"
#include "engine/clock.h"

uint64_t EngineClockMs() { return SteadyClockMs(); }

void PollForCommand() {}
// No user will ever answer: a search on the user's time ends when it is done.
void WaitForCommand() { stopSearch = 1; }
int16_t CommandPending() { return 0; }
void HandleCommandDuringSearch() {}
void ReportIteration() {}
