// The game's front end: the one handed over, or the game without a user; and the search's
// polling of the user while a game front is in place.
#include "engine/game_front.h"

#include "engine/clock.h"
#include "engine/commands.h"
#include "engine/game_state.h"
#include "engine/search.h"
#include "engine/search_front.h"

uint64_t GameFront::ClockMs() { return SteadyClockMs(); }

int16_t GameFront::ReadUserMove(int16_t, CommandText& text, int16_t&, const PlaySwitches&, int16_t) {
    text[0] = 0;
    return 110;  // no user: the menu request, which ends a game at once
}

namespace {
GameFront noUser;
GameFront* gameFront = &noUser;

// The search's front end for a game: the user is looked at through the game front every few
// milliseconds, and read only when there is something to read, with the search line taken
// off the board (in HandleCommandDuringSearch): the search never waits for the user.
class GamePolling : public SearchFront {
public:
    uint64_t ClockMs() override { return gameFront->ClockMs(); }

    void PollForCommand() override {
        ClearCommand();
        if (TimeToLook() && (thinkingOwnMove ? gameFront->PollSpaceBar() : gameFront->InputPending()))
            userWaiting = true;
    }

    // The search on the user's time is done: the user's next command is waited for (in
    // HandleCommandDuringSearch, with the game position on the board).
    void WaitForCommand() override { userWaiting = true; }

    bool CommandPending() override { return pendingCommand[0] != 0 || userWaiting; }

    void HandleCommandDuringSearch() override {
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

private:
    // The user is looked at every few milliseconds, not after every move the search tries,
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

    uint32_t pollCalls = 0;
    uint32_t callsSinceLook = 0;
    uint64_t lastLookMs = 0;
    uint64_t lastNodeTotal = UINT64_MAX;
    bool userWaiting = false;
};

GamePolling gamePolling;
}  // namespace

void SetGameFront(GameFront* front) {
    gameFront = front ? front : &noUser;
    SetSearchFront(front ? &gamePolling : nullptr);
}

GameFront& ActiveGameFront() { return *gameFront; }

bool UserCommandPending() { return gamePolling.CommandPending(); }
