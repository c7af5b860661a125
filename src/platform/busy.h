// What a program asks of the machine while it goes on working with the user free to act (the
// engine thinking on the user's time): a look for the user that does not sleep, and a clock
// to measure the work by. Each backend answers in its own way.
#pragma once
#include <cstdint>

// A look for the user between two pieces of work: the headless backend releases the next
// scripted event, as at any idle call; the window neither sleeps nor waits (it pumps its
// events, which every look at the keyboard does).
void PlatIdleWhileBusy();
// Milliseconds from a clock that never goes back, for the engine's thinking. The window reads
// the machine's time. A headless run's time moves only as the program polls, and a search
// reads its clock far more often than it looks at the user: each reading costs 100 µs of
// virtual time there, so a search's budget runs out as in the window (about 640,000 moves a
// virtual second).
uint64_t PlatEngineClockMs();
