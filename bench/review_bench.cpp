// bench_review: how long the review of a game takes at its fixed depth, over a whole short
// game (Morphy's opera game, every move the user's) and the mistakes it finds. Prints figures only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/fen.h"
#include "engine/game_review.h"
#include "engine/pgn.h"

int main() {
    constexpr const char* kGame[] = {"e2e4", "e7e5", "g1f3", "d7d6", "d2d4", "c8g4", "d4e5", "g4f3", "d1f3",
                                     "d6e5", "f1c4", "g8f6", "f3b3", "d8e7", "b1c3", "c7c6", "c1g5", "b7b5",
                                     "c3b5", "c6b5", "c4b5", "b8d7", "e1c1", "a8d8", "d1d7", "d8d7", "h1d1",
                                     "e7e6", "b5d7", "f6d7", "b3b8", "d7b8", "d1d8"};
    SetUpFen(kStartFen);
    StartGameRecord();
    for (const char* m : kGame) {
        PlayGameMove(FindMoveByText(m));
        MarkUserMove();
        SyncGameRecord();
    }
    const auto t0 = std::chrono::steady_clock::now();
    const GameReview r = ReviewGame([](int, int) { return true; });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("review at %d plies: %d moves in %.0f ms (%.1f ms a move), %zu mistakes, %zu inaccuracies\n",
                kReviewPlies, r.looked, ms, ms / std::max(r.looked, 1), r.mistakes.size(), r.inaccuracies.size());
    for (const ReviewedMove& m : r.mistakes)
        std::printf("  move %d %s: %s was better (%d against %d)\n", m.moveNumber, MoveText(m.played).c_str(),
                    m.bestSan.c_str(), m.bestValue, m.playedValue);
}
