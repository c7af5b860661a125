// The engine linked whole and alone: every object of its library, and nothing of the layers
// above it, so this program builds only while the engine needs no body from a front end.
// Run, it plays a game without a user (which ends at the first read) and searches unwatched.
#include <cstdio>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/game_state.h"
#include "engine/search.h"

int main() {
    GameFront noUser;
    RunGame(noUser, {});
    SetGameFront(nullptr);
    if (!SetUpFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1").empty()) return 1;
    gameSideToMove = player;
    thinkingOwnMove = 1;
    pondering = 0;
    wantedSeconds = 1e9;
    depth = 0;
    FindMove(3);
    depth = -1;
    const std::string move = MoveText(bestLine[0]);
    std::printf("%s\n", move.c_str());
    return move == "a1a8" ? 0 : 1;  // the back-rank mate
}
