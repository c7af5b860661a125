// What the engine needs from the program that runs it. The engine is a library without
// graphics or input; each front end (the play screen, the UCI engine, the perft and bench
// tools, the unit tests) provides one body for every function below, and the linker picks it.
// For the game the polling functions are the engine's own (gamehooks.cpp, see playio.h): the
// play screen provides only enginems here.
#pragma once
#include <cstdint>

#include "engine/playio.h"

// Milliseconds from a clock that never goes back (not the wall clock): every time the engine
// measures, its search clock and the game clocks, is read from here.
uint64_t EngineClockMs();

// Looks for the user's input without waiting, called after every move the search has tried;
// a command found is left pending for CommandPending.
void PollForCommand();
// Waits for the user's input without spinning; called when a search on the user's time has
// finished and the engine has nothing left to do but wait.
void WaitForCommand();
// 1 while a command is pending.
int16_t CommandPending();
// Acts on the pending command during a search, with the search line taken off the board (the
// game position stands): it may set `stopSearch` to stop, or, on the user's time, enter the
// expected user move and switch to thinking about the engine's own move. It leaves no command
// pending that it has dealt with.
void HandleCommandDuringSearch();

// After each iteration of the search (also one cut short): the depth, the value, the line and
// the nodes stand in `iterationDepth`, `bestLineValue`, `bestLine`, `nodes`.
void ReportIteration();
