#include "engine/game_state.h"

#include <algorithm>

#include "engine/search.h"

int16_t moveno = 0;
int16_t programcolor = white;
int16_t MyLevel = 2;
uint8_t maxlevel = maxply;
double averagetime = AverageTimeTab[2];
std::array<ChessClock, 2> chesstime{};
int16_t running = 0;
int16_t runcolor = white;
ChessMove keymove{};
std::array<ChessMove, maxply + 1> hintline{};
int16_t hintevalu = 0;
uint8_t EndGame = 0;
uint8_t endCause = 0;

void makemove(const ChessMove& move) {
    ++depth;
    ++moveno;
    perform(move, 0);
    std::swap(player, opponent);
    programcolor = player;
}

void takebackmove(const ChessMove& move) {
    std::swap(player, opponent);
    programcolor = player;
    perform(move, 1);
    --moveno;
    --depth;
}

void storemoves() {
    depth = -1;
    forgetmove(slot(1 - historyslots));
    for (int p = -historyslots; p <= -1; ++p) slot(p) = slot(p + 1);
    slot(-historyslots) = zeromove;
}

void clearhint() {
    hintline[0] = zeromove;
    hintevalu = 0;
}

void initchesstime() {
    for (ChessClock& c : chesstime) inittime(c);
    running = 0;
}

bool leavesincheck(const ChessMove& move) {
    perform(move, 0);
    const bool attacked = attacks(opponent, kingsquare(player));
    perform(move, 1);
    return attacked;
}

double budgettime(int16_t moves, double average, double used) {
    const int f = moves / 2;
    const int n = std::max(40, (f + 20) / 20 * 20);
    double t = (n * average - used) / (n + 4 - f);
    // The first 40 moves get more than 5 seconds stretched: twice at move 0, once at 40.
    if (f <= 40) t = 5 + (80 - f) / 40.0 * (t - 5);
    return t;
}

void startanalysis() {
    analysis = 1;
    opan = 0;
    wantedtime = budgettime(moveno, averagetime, chesstime[programcolor].elapsed);
    // A move the user played while the engine thought ahead starts the engine's own time.
    inittime(chClock);
    starttime(chClock);
}
