// What the search asks of the program that runs it: the clock it measures its time by, a look
// for the user's command after every move it tries, a wait when it has nothing left to do on
// the user's time, and a report after each iteration. Each front end implements it and hands
// it to the search: the game driver its own polling of the play screen (game_front.h), the
// UCI engine its input and output, the bench and the tests theirs. Until one is handed over
// the search runs unwatched: the machine's steady clock, no command ever.
#pragma once
#include <cstdint>

class SearchFront {
public:
    virtual ~SearchFront() = default;
    // Milliseconds from a clock that never goes back (not the wall clock): every time the
    // engine measures, its search clock and the game clocks, is read from here.
    virtual uint64_t ClockMs();
    // Looks for the user's input without waiting, called after every move the search has
    // tried; a command found is left pending for CommandPending.
    virtual void PollForCommand() {}
    // Waits for the user's input without spinning; called when a search on the user's time
    // has finished and the engine has nothing left to do but wait. Unwatched: the search stops,
    // since no user will ever answer.
    virtual void WaitForCommand();
    // True while a command is pending.
    virtual bool CommandPending() { return false; }
    // Acts on the pending command during a search, with the search line taken off the board
    // (the game position stands): it may set `stopSearch` to stop, or, on the user's time,
    // enter the expected user move and switch to thinking about the engine's own move. It
    // leaves no command pending that it has dealt with.
    virtual void HandleCommandDuringSearch() {}
    // After each iteration of the search (also one cut short): the depth, the value, the line
    // and the nodes stand in `iterationDepth`, `bestLineValue`, `bestLine`, `nodes`.
    virtual void ReportIteration() {}
};

// The front end of the searches that follow; nullptr puts the unwatched one back.
void SetSearchFront(SearchFront* front);
SearchFront& ActiveSearchFront();
