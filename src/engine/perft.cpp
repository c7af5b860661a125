#include "engine/perft.h"

#include <algorithm>
#include <array>

#include "engine/movgen.h"

namespace {

// Calls visit(move) for each legal move of the node at depth, with the move made and the
// turn handed over. The node keeps its own copy of the moves: the children generate into the
// same buffer.
template <class Visit>
void forlegalmoves(Visit&& visit) {
    initmovgen();
    const int count = bufcount;
    std::array<ChessMove, maxmoves> moves;
    std::copy_n(buffer.begin(), count, moves.begin());
    for (int i = 0; i < count; ++i) {
        const ChessMove& m = slot(depth) = moves[i];
        perform(m, 0);
        if (!attacks(opponent, kingsquare(player))) {
            std::swap(player, opponent);
            ++depth;
            visit(m);
            --depth;
            std::swap(player, opponent);
        }
        perform(m, 1);
    }
}

uint64_t leaves(int n) {
    uint64_t total = 0;
    if (n == 1)
        forlegalmoves([&](const ChessMove&) { ++total; });
    else
        forlegalmoves([&](const ChessMove&) { total += leaves(n - 1); });
    return total;
}

}  // namespace

uint64_t perft(int n) {
    if (n <= 0) return 1;
    if (n > maxperft) return 0;
    depth = 0;
    const uint64_t total = leaves(n);
    depth = -1;
    return total;
}

std::vector<std::pair<ChessMove, uint64_t>> divide(int n) {
    std::vector<std::pair<ChessMove, uint64_t>> result;
    if (n <= 0 || n > maxperft) return result;
    depth = 0;
    forlegalmoves([&](const ChessMove& m) { result.emplace_back(m, n == 1 ? 1 : leaves(n - 1)); });
    depth = -1;
    return result;
}
