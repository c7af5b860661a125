// The search's polling for the game on the play screen. Only these functions live here, so a
// front end with its own polling (the UCI engine, the unit tests of the search) never pulls
// this file in; the game driver does (gamehooksin), and a second definition then fails to link.

#include "engine/game_driver.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine/commands.h"

void LinkGameHooks() {}

namespace {
uint32_t pollCalls = 0;
uint32_t callsSinceLook = 0;
uint64_t lastLookMs = 0;
uint64_t lastNodeTotal = UINT64_MAX;

// The play screen is looked at every few milliseconds, not after every move the search tries,
// and at the first move of every search.
bool TimeToLook() {
    const uint64_t n = TotalNodes(nodes);
    const bool newSearch = n < lastNodeTotal;
    lastNodeTotal = n;
    ++callsSinceLook;
    if (!newSearch && ++pollCalls % 64 != 0) return false;
    const uint64_t now = EngineClockMs();
    if (!newSearch && now - lastLookMs < 4 && now >= lastLookMs && callsSinceLook < 16384) return false;
    lastLookMs = now;
    callsSinceLook = 0;
    return true;
}
}  // namespace

namespace {
// The user is read only when there is something to read, and then only with the search line
// taken off the board (in searchtalk): the search never waits here.
bool userWaiting = false;
}  // namespace

void PollForCommand() {
    ClearCommand();
    if (TimeToLook() && (thinkingOwnMove ? PollSpaceBar() : InputPending())) userWaiting = true;
}

// The search on the user's time is done: the user's next command is waited for (in
// searchtalk, with the game position on the board).
void WaitForCommand() { userWaiting = true; }

int16_t CommandPending() { return pendingCommand[0] != 0 || userWaiting; }

void HandleCommandDuringSearch() {
    if (userWaiting) {
        userWaiting = false;
        ReadCommand();
    }
    TakeReadOption();
    AnswerCommand();
    if (!CommandPending()) return;
    if (thinkingOwnMove) {
        // Thinking about its own move: play the best move so far, or stop for the menu.
        if (pendingOption == kCommandPlayNow || pendingOption == kCommandMenu)
            stopSearch = 1;
        else
            ClearCommand();
        return;
    }
    stopSearch = 1;
    if (pondering && CommandIsMove() && IsExpectedReply()) {
        // The expected reply: it is played, and the search goes on as the engine's own.
        stopSearch = 0;
        EnterUserMove();
        ClearCommand();
        StartThinkingOwnMove();
    }
}

void ReportIteration() {}
