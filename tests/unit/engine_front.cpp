#include "engine_front.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/fen.h"
#include "engine/game_state.h"
#include "engine/search.h"
#include "engine/search_front.h"
#include "engine/transposition.h"

namespace testfront {
uint64_t clockMs = 0;
uint64_t msPerCall = 0;
int64_t stopAfterPolls = -1;
int64_t polls = 0;
int iterations = 0;
std::function<void()> onCommand;
bool pending = false;

void reset() {
    clockMs = msPerCall = 0;
    stopAfterPolls = -1;
    polls = 0;
    iterations = 0;
    onCommand = nullptr;
    pending = false;
}
}  // namespace testfront

using namespace testfront;

namespace {
class TestFront : public SearchFront {
public:
    uint64_t ClockMs() override { return clockMs; }

    void PollForCommand() override {
        ++polls;
        clockMs += msPerCall;
        if (stopAfterPolls >= 0 && polls >= stopAfterPolls) pending = true;
    }

    // The user answers at once with a stop.
    void WaitForCommand() override { pending = true; }

    bool CommandPending() override { return pending; }

    void HandleCommandDuringSearch() override {
        if (!pending) return;
        pending = false;
        if (onCommand)
            onCommand();
        else
            stopSearch = 1;
    }

    void ReportIteration() override { ++iterations; }
} testFront;

// Every search of the test program goes through it, from the first test on.
[[maybe_unused]] const bool installed = (SetSearchFront(&testFront), true);
}  // namespace

void SetUpPosition(std::string_view fen) {
    // A fresh position starts from an empty table, so that each search of a test gives the
    // same result however many ran before it.
    ClearTable();
    const std::string error = SetUpFen(fen);
    ASSERT_EQ(error, "") << fen;
}

void PlayMoves(std::string_view moves) {
    std::istringstream in{std::string(moves)};
    std::string m;
    while (in >> m) {
        const ChessMove move = FindMoveByText(m);
        ASSERT_TRUE(IsMove(move)) << "not legal: " << m;
        PlayGameMove(move);
    }
}

std::string ThinkToDepth(int n) {
    gameSideToMove = player;
    thinkingOwnMove = 1;
    pondering = 0;
    wantedSeconds = 1e9;
    depth = 0;
    FindMove(n);
    depth = -1;
    return MoveText(bestLine[0]);
}

std::string LegalMovesText() {
    std::string text;
    for (const ChessMove& m : LegalMoves()) text += (text.empty() ? "" : " ") + MoveText(m);
    return text;
}
