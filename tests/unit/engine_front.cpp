#include "engine_front.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/fen.h"
#include "engine/report.h"
#include "engine/search.h"
#include "engine/game_state.h"

namespace testfront {
uint64_t clockms = 0;
uint64_t mspercall = 0;
int64_t stopafterpolls = -1;
int64_t polls = 0;
int iterations = 0;
std::function<void()> ontalk;
bool pending = false;

void reset() {
    clockms = mspercall = 0;
    stopafterpolls = -1;
    polls = 0;
    iterations = 0;
    ontalk = nullptr;
    pending = false;
}
}  // namespace testfront

using namespace testfront;

uint64_t enginems() { return clockms; }

void scankeys() {
    ++polls;
    clockms += mspercall;
    if (stopafterpolls >= 0 && polls >= stopafterpolls) pending = true;
}

// The user answers at once with a stop.
void waitkeys() { pending = true; }

int16_t thereIsCommand() { return pending; }

void searchtalk() {
    if (!pending) return;
    pending = false;
    if (ontalk)
        ontalk();
    else
        skipsearch = 1;
}

void printiteration() { ++iterations; }

void setup(std::string_view fen) {
    const std::string error = setupfen(fen);
    ASSERT_EQ(error, "") << fen;
}

void play(std::string_view moves) {
    std::istringstream in{std::string(moves)};
    std::string m;
    while (in >> m) {
        const ChessMove move = findmovetext(m);
        ASSERT_TRUE(ismove(move)) << "not legal: " << m;
        playgamemove(move);
    }
}

std::string think(int n) {
    programcolor = player;
    analysis = 1;
    opan = 0;
    wantedtime = 1e9;
    depth = 0;
    findmove(n);
    depth = -1;
    return movetext(mainline[0]);
}

std::string legaltext() {
    std::string text;
    for (const ChessMove& m : legalmovelist()) text += (text.empty() ? "" : " ") + movetext(m);
    return text;
}
