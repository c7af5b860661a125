// bench_engine: the search's speed (nodes per second, time to each depth) over a fixed set of
// positions, and the move generator's speed in perft. Prints figures only.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/perft.h"
#include "engine/clock.h"
#include "engine/game_state.h"
#include "engine/search.h"
#include "engine/search_front.h"

namespace {

// Both arrays are indexed by iterationDepth, so slot 1 belongs to depth 1. They are not cleared
// between positions: main reads iterationMs only up to the depth the latest search reported, and
// anything above that may be left from an earlier position.
uint64_t iterationMs[kMaxPly + 2];
uint64_t iterationNodes[kMaxPly + 2];
uint64_t startMs = 0;

// This front end has no user: the search runs to its depth on the machine's clock, and each
// iteration's time and nodes are noted.
class BenchFront : public SearchFront {
public:
    // Stores the time since startMs, not the length of this iteration alone: if depth 1 ends after
    // 2 ms and depth 2 takes 3 ms more, the slots hold 2 and 5.
    void ReportIteration() override {
        iterationMs[iterationDepth] = EngineClockMs() - startMs;
        iterationNodes[iterationDepth] = TotalNodes(nodes);
    }
} benchFront;

// steady_clock never runs backwards, so a change of the system time cannot spoil a figure. The
// result is in seconds; the tables multiply by 1000 for ms.
double SecondsSince(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

struct Position {
    const char* name;
    const char* fen;
    int depth;
};

const Position kSearchPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 8},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 6},
    {"italian", "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/3P1N2/PPP2PPP/RNBQK2R w KQkq - 0 1", 7},
    {"queen's gambit", "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 0 1", 7},
    {"middlegame", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 6},
    {"rook endgame", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 10},
    {"pawn endgame", "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1", 16},
};

// These depths go to Perft, which visits every line with no cutoffs, so each extra ply multiplies
// the work: from the start there are 20 leaves at depth 1 and 400 at depth 2.
const Position kPerftPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 6},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5},
};

}  // namespace

int main() {
    SetSearchFront(&benchFront);
    // Seeded once, before the loop and not for each position, so a run repeats the same random
    // sequence as the last one.
    SeedEngineRandom(1);
    playingLevel = 2;
    std::printf("search (level 2, no time limit)\n");
    std::printf("%-16s %5s %12s %10s %12s   time to depth 1, 2, ... (ms)\n", "position", "depth", "nodes", "ms",
                "nodes/s");
    uint64_t totalNodes = 0;
    double totalTime = 0;
    for (const Position& p : kSearchPositions) {
        SetUpFen(p.fen);
        // FindMove takes only the depth; the rest of its orders are engine globals, set again for
        // each position after SetUpFen.
        gameSideToMove = player;
        thinkingOwnMove = 1;
        pondering = 0;
        // About 31 years, so the depth ends the search and not the clock.
        wantedSeconds = 1e9;
        depth = 0;
        const auto start = std::chrono::steady_clock::now();
        startMs = EngineClockMs();
        FindMove(p.depth);
        const double t = SecondsSince(start);
        depth = -1;
        const uint64_t n = TotalNodes(nodes);
        totalNodes += n;
        totalTime += t;
        std::string steps;
        for (int d = 1; d <= iterationDepth; ++d) steps += (d > 1 ? " " : "") + std::to_string(iterationMs[d]);
        std::printf("%-16s %5d %12llu %10.0f %12.0f   %s  best %s\n", p.name, iterationDepth,
                    static_cast<unsigned long long>(n), t * 1000, t > 0 ? n / t : 0.0, steps.c_str(),
                    MoveText(bestLine[0]).c_str());
    }
    // The rate is all nodes over all time, not the mean of the rows: 1M nodes in 1 s and 1M in 3 s
    // give 500,000 a second.
    std::printf("%-16s %5s %12llu %10.0f %12.0f\n\n", "all", "", static_cast<unsigned long long>(totalNodes),
                totalTime * 1000, totalTime > 0 ? totalNodes / totalTime : 0.0);

    std::printf("perft (generate, make, test legality, unmake)\n");
    std::printf("%-16s %5s %12s %10s %12s\n", "position", "depth", "leaves", "ms", "leaves/s");
    for (const Position& p : kPerftPositions) {
        SetUpFen(p.fen);
        const auto start = std::chrono::steady_clock::now();
        const uint64_t n = Perft(p.depth);
        const double t = SecondsSince(start);
        std::printf("%-16s %5d %12llu %10.0f %12.0f\n", p.name, p.depth, static_cast<unsigned long long>(n), t * 1000,
                    t > 0 ? n / t : 0.0);
    }
    return 0;
}
