// perft "<FEN>" <depth> [--divide]: counts the leaf nodes of the move tree with the engine's
// generator and prints "nodes <N>" and the time on its last lines.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/fen.h"
#include "engine/perft.h"

int main(int argc, char** argv) {
    const char* fen = nullptr;
    int n = -1;
    bool perRootMove = false;
    // The first word that is not --divide is the FEN and the second the depth; the flag may stand
    // anywhere. A FEN has blanks, so it must be quoted: unquoted, its "w" would be read as the
    // depth, giving 0 and the usage message.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--divide") == 0)
            perRootMove = true;
        else if (!fen)
            fen = argv[i];
        else if (n < 0)
            n = std::atoi(argv[i]);
    }
    // n is still -1 when no depth was given, so the range test catches that too.
    if (!fen || n < 1 || n > kMaxPerftDepth) {
        std::fprintf(stderr, "usage: perft \"<FEN>\" <depth 1..%d> [--divide]  (FEN \"startpos\" for the start)\n",
                     kMaxPerftDepth);
        return 2;
    }
    // An empty string means the position was set up; otherwise it holds the reason.
    const std::string error = SetUpFen(std::strcmp(fen, "startpos") == 0 ? kStartFen : fen);
    if (!error.empty()) {
        std::fprintf(stderr, "perft: bad FEN: %s\n", error.c_str());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    uint64_t total = 0;
    if (perRootMove) {
        // The counts below each root move add up to what Perft(n) returns. Printing them falls
        // inside the timed span.
        for (const auto& [move, count] : PerftDivide(n)) {
            std::printf("%s %llu\n", MoveText(move).c_str(), static_cast<unsigned long long>(count));
            total += count;
        }
    } else {
        total = Perft(n);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("nodes %llu\n", static_cast<unsigned long long>(total));
    std::printf("time %.3f s (%.2f M nodes/s)\n", seconds, seconds > 0 ? total / seconds / 1e6 : 0.0);
    return 0;
}
