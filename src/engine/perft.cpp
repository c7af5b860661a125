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

// The squares of player's pieces that stand pinned to their king: the only own piece between
// the king and an enemy rook, bishop or queen that looks at it along that line.
std::array<bool, 120> pinnedpieces() {
    std::array<bool, 120> pinned{};
    const int k = kingsquare(player);
    for (int i = 0; i < 8; ++i) {
        const int d = dirtab[i];
        const int16_t slider = i < 4 ? rook : bishop;
        int own = -1;
        for (int s = k + d; onboard(s); s += d) {
            if (board[s].piece == 0) continue;
            if (board[s].color == player) {
                if (own >= 0) break;
                own = s;
                continue;
            }
            if (own >= 0 && (board[s].piece == slider || board[s].piece == queen)) pinned[own] = true;
            break;
        }
    }
    return pinned;
}

// The legal moves of the position, counted without making most of them: out of check, a
// move of a piece that is not pinned, not the king's and not special (castling, en passant,
// promotion) cannot leave the king attacked, and a king's step is judged by the attacks on
// its target. Only the others are made and tested.
uint64_t countlegal() {
    initmovgen();
    const int count = bufcount;
    const int k = kingsquare(player);
    const bool check = attacks(opponent, k) != 0;
    const std::array<bool, 120> pinned = pinnedpieces();
    uint64_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ChessMove& m = buffer[i];
        if (!check && m.from != k && !m.special && !pinned[m.from]) {
            ++total;
            continue;
        }
        if (m.from == k && !m.special) {
            // A king's step is legal when nothing attacks where it lands, with the king taken
            // off its square so that it cannot shade a line through it.
            const int16_t kingpiece = board[k].piece;
            board[k].piece = 0;
            total += attacks(opponent, m.to) ? 0 : 1;
            board[k].piece = kingpiece;
            continue;
        }
        slot(depth) = m;
        perform(m, 0);
        if (!attacks(opponent, kingsquare(player))) ++total;
        perform(m, 1);
    }
    return total;
}

uint64_t leaves(int n) {
    if (n == 1) return countlegal();
    uint64_t total = 0;
    if (n == 2)
        forlegalmoves([&](const ChessMove&) { total += countlegal(); });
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
