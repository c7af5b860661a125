// The engine's front end for the unit tests: a virtual clock, a stop that arrives after a
// given number of polls, and helpers to set positions up and let the engine think.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/board.h"

namespace testfront {

extern uint64_t clockMs;        // what the clock answers
extern uint64_t msPerCall;      // the clock moves on this much at every poll
extern int64_t stopAfterPolls;  // a stop command is pending from this poll on; -1 never
extern int64_t polls;
extern int iterations;         // reports of finished iterations
// What HandleCommandDuringSearch does with the pending command; by default it stops the search.
extern std::function<void()> onCommand;

// Everything back to rest: clock 0, no stop, counters 0.
void reset();

}  // namespace testfront

// Sets the game up from a FEN (the test fails on a bad one).
void SetUpPosition(std::string_view fen);
// Plays game moves given as text ("e2e4 e7e5").
void PlayMoves(std::string_view moves);
// Lets the engine think about its own move to a fixed depth, with no time limit; returns the
// chosen move as text ("0000" for none).
std::string ThinkToDepth(int depth);
// The legal moves of the game position, as text in the generator's order.
std::string LegalMovesText();
