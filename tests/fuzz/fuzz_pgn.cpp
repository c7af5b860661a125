// Any bytes as PGN: the engine's reader reads what games it can and says what is wrong with
// the rest, within its text and the engine's tables.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/pgn.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<PgnGame> games = ReadPgnGames(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const PgnGame& g : games)
        if (g.moves.size() != g.nags.size() || g.moves.size() != g.comments.size()) __builtin_trap();
    return 0;
}
