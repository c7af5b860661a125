#include "engine/perft.h"

#include <algorithm>
#include <array>

#include "engine/movegen.h"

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

// For each of player's pieces pinned to its king (the only own piece between the king and an
// enemy rook, bishop or queen that looks at it along that line), the line's direction from
// the king; 0 for a piece that is free.
std::array<int16_t, 120> pinlines() {
    std::array<int16_t, 120> pin{};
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
            if (own >= 0 && (board[s].piece == slider || board[s].piece == queen)) pin[own] = static_cast<int16_t>(d);
            break;
        }
    }
    return pin;
}

// Whether the square lies on the king's line in that direction (a pinned piece may move along
// it only).
bool online(int k, int d, int to) {
    for (int s = k + d; onboard(s); s += d)
        if (s == to) return true;
    return false;
}

// Made, tested and taken back: 1 when the move leaves the king safe.
uint64_t madelegal(const ChessMove& m) {
    slot(depth) = m;
    perform(m, 0);
    const bool legal = !attacks(opponent, kingsquare(player));
    perform(m, 1);
    return legal ? 1 : 0;
}

// The legal moves of a position in check: every move generated is made and tested.
uint64_t countincheck() {
    initmovgen();
    uint64_t total = 0;
    for (int i = 0; i < bufcount; ++i) total += madelegal(buffer[i]);
    return total;
}

// The legal moves of the position, counted without generating or making them: out of check, a
// piece that is not pinned may go wherever it moves, a pinned one only along its line, and a
// king's step is judged by the attacks on its target. Castling and en passant are made and
// tested.
uint64_t countlegal() {
    const int k = kingsquare(player);
    if (attacks(opponent, k)) return countincheck();
    const std::array<int16_t, 120> pin = pinlines();
    uint64_t total = 0;
    // A destination counts when the pin allows it; a pawn reaching the last rank counts four.
    auto add = [&](int from, int to, bool pawnmove) {
        if (pin[from] && !online(k, pin[from], to)) return;
        total += pawnmove && onlastrank(to) ? 4 : 1;
    };
    auto free = [](int s) { return board[s].piece == 0; };
    auto enemy = [](int s) { return board[s].piece != 0 && board[s].color != player; };
    for (int i = pawnno[player]; i >= 0; --i) {
        const PieceEntry& p = piecetab[player][i];
        if (!p.piece) continue;
        const int from = p.square;
        auto slides = [&](int hi, int lo) {
            for (int j = hi; j >= lo; --j)
                for (int to = from + dirtab[j]; onboard(to); to += dirtab[j]) {
                    if (free(to)) {
                        add(from, to, false);
                        continue;
                    }
                    if (enemy(to)) add(from, to, false);
                    break;
                }
        };
        switch (p.piece) {
            case king: {
                const int16_t kingpiece = board[k].piece;
                board[k].piece = 0;  // so that it cannot shade a line through its own square
                for (const int16_t d : dirtab) {
                    const int to = k + d;
                    if (onboard(to) && (free(to) || enemy(to)) && !attacks(opponent, to)) ++total;
                }
                board[k].piece = kingpiece;
                break;
            }
            case knight:
                for (const int16_t d : knightdir) {
                    const int to = from + d;
                    if (onboard(to) && (free(to) || enemy(to))) add(from, to, false);
                }
                break;
            case queen: slides(7, 0); break;
            case rook: slides(3, 0); break;
            case bishop: slides(7, 4); break;
            case pawn: {
                const int dir = pawndir[player];
                const int to = from + dir;
                if (onboard(to) && free(to)) {
                    add(from, to, true);
                    if (onsecondrank(from, player) && free(to + dir)) add(from, to + dir, true);
                }
                for (const int side : {-1, 1})
                    if (onboard(to + side) && enemy(to + side)) add(from, to + side, true);
                break;
            }
            default: break;
        }
    }
    ChessMove m;
    std::array<ChessMove, 4> special;
    int n = 0;
    auto keep = [&] {
        special[static_cast<size_t>(n++)] = m;
        return false;
    };
    producecastlings(m, keep);
    produceenpassant(m, keep);
    for (int i = 0; i < n; ++i) total += madelegal(special[static_cast<size_t>(i)]);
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
