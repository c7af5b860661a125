// Reads PGN files with the engine's own reader, for the headless scripts' "#! pgn-check": every
// game must read whole. Given two files (the second another program's rewrite of the first),
// their games must hold the same moves, NAGs and comments.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/pgn.h"

namespace {
// Loads the named PGN files into lists of games and turns the outcome into an exit code: 0 when
// all is well, 1 for a failed read or a difference, 2 for wrong usage. ReadFile reports on each
// game and fails if there are none or if one carries an error. Given a second file, main compares
// game by game and stops at the first difference, with Describe reducing a move and its notes to
// one comparable string.
bool ReadFile(const char* path, std::vector<PgnGame>& games) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "%s cannot be read\n", path);
        return false;
    }
    std::stringstream text;
    text << f.rdbuf();
    games = ReadPgnGames(text.str());
    bool ok = !games.empty();
    for (size_t i = 0; i < games.size(); ++i) {
        size_t notes = 0;
        for (size_t m = 0; m < games[i].moves.size(); ++m) notes += !games[i].nags[m].empty() || !games[i].comments[m].empty();
        std::printf("%s: game %zu, %zu moves, %zu annotated, %s%s\n", path, i + 1, games[i].moves.size(), notes,
                    games[i].result.c_str(), games[i].error.empty() ? "" : (" - " + games[i].error).c_str());
        ok = ok && games[i].error.empty();
    }
    return ok;
}

std::string Describe(const PgnGame& g, size_t m) {
    std::string s = MoveText(g.moves[m]);
    // The uint8_t promotes to int, so this appends digits, not a character. Order counts: $1 $2
    // and $2 $1 compare as different.
    for (uint8_t n : g.nags[m]) s += " $" + std::to_string(n);
    return s + " {" + g.comments[m] + "}";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pgn_read FILE [REWRITTEN]\n");
        return 2;
    }
    std::vector<PgnGame> a, b;
    if (!ReadFile(argv[1], a)) return 1;
    if (argc == 2) return 0;
    if (!ReadFile(argv[2], b)) return 1;
    if (a.size() != b.size()) {
        std::fprintf(stderr, "%zu games against %zu\n", a.size(), b.size());
        return 1;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Equal move counts must be settled first, because the loop below indexes both games with
        // the same m.
        if (a[i].moves.size() != b[i].moves.size() || a[i].result != b[i].result) {
            std::fprintf(stderr, "game %zu: the moves or the result differ\n", i + 1);
            return 1;
        }
        for (size_t m = 0; m < a[i].moves.size(); ++m)
            if (Describe(a[i], m) != Describe(b[i], m)) {
                std::fprintf(stderr, "game %zu, move %zu: %s against %s\n", i + 1, m + 1, Describe(a[i], m).c_str(),
                             Describe(b[i], m).c_str());
                return 1;
            }
    }
    return 0;
}
