/*
 * Game moves step the shared depth and turn; storemoves then shifts them into negative slots.
 */
#include "engine/small.h"

int16_t moveno = 0;
int16_t programcolor = white;
int16_t MyLevel = 2;
uint8_t maxlevel = maxply;

void makemove(const ChessMove& move) {
    ++depth;
    ++moveno;
    perform(move, 0);
    std::swap(player, opponent);
    programcolor = player;
}

void takebackmove(const ChessMove& move) {
    // Swapped first, so perform sees the mover as player again.
    std::swap(player, opponent);
    programcolor = player;
    perform(move, 1);
    --moveno;
    --depth;
}

void storemoves() {
    depth = -1;
    forgetmove(slot(1 - historyslots));
    // Ascending, so each slot is read before it is overwritten.
    for (int p = -historyslots; p <= -1; ++p) slot(p) = slot(p + 1);
    slot(-historyslots) = zeromove;
}
