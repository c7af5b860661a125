#include "engine/perft.h"

#include <algorithm>
#include <array>

#include "engine/movegen.h"

namespace {

// Calls visit(move) for each legal move of the node at depth, with the move made and the
// turn handed over. The node keeps its own copy of the moves: the children generate into the
// same buffer.
template <class Visit>
void ForEachLegalMove(Visit&& visit) {
    GenerateMoves();
    const int count = bufferCount;
    std::array<ChessMove, kMaxMoves> moves;
    std::copy_n(moveBuffer.begin(), count, moves.begin());
    for (int i = 0; i < count; ++i) {
        const ChessMove& m = HistorySlot(depth) = moves[i];
        PerformMove(m, 0);
        if (!AttacksSquare(opponent, KingSquare(player))) {
            std::swap(player, opponent);
            ++depth;
            visit(m);
            --depth;
            std::swap(player, opponent);
        }
        PerformMove(m, 1);
    }
}

// For each of player's pieces pinned to its king (the only own piece between the king and an
// enemy rook, bishop or queen that looks at it along that line), the line's direction from
// the king; 0 for a piece that is free.
std::array<int16_t, 120> FindPinLines() {
    std::array<int16_t, 120> pin{};
    const int k = KingSquare(player);
    for (int i = 0; i < 8; ++i) {
        const int d = kDirections[i];
        const int16_t slider = i < 4 ? rook : bishop;
        int own = -1;
        for (int s = k + d; IsOnBoard(s); s += d) {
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
bool LiesOnLine(int k, int d, int to) {
    for (int s = k + d; IsOnBoard(s); s += d)
        if (s == to) return true;
    return false;
}

// Made, tested and taken back: 1 when the move leaves the king safe.
uint64_t CountIfLegal(const ChessMove& m) {
    HistorySlot(depth) = m;
    PerformMove(m, 0);
    const bool legal = !AttacksSquare(opponent, KingSquare(player));
    PerformMove(m, 1);
    return legal ? 1 : 0;
}

// The legal moves of a position in check: every move generated is made and tested.
uint64_t CountLegalInCheck() {
    GenerateMoves();
    uint64_t total = 0;
    for (int i = 0; i < bufferCount; ++i) total += CountIfLegal(moveBuffer[i]);
    return total;
}

// The legal moves of the position, counted without generating or making them: out of check, a
// piece that is not pinned may go wherever it moves, a pinned one only along its line, and a
// king's step is judged by the attacks on its target. Castling and en passant are made and
// tested.
uint64_t CountLegalMoves() {
    const int k = KingSquare(player);
    if (AttacksSquare(opponent, k)) return CountLegalInCheck();
    const std::array<int16_t, 120> pin = FindPinLines();
    uint64_t total = 0;
    // A destination counts when the pin allows it; a pawn reaching the last rank counts four.
    auto add = [&](int from, int to, bool pawnMove) {
        if (pin[from] && !LiesOnLine(k, pin[from], to)) return;
        total += pawnMove && OnLastRank(to) ? 4 : 1;
    };
    auto isFree = [](int s) { return board[s].piece == 0; };
    auto isEnemy = [](int s) { return board[s].piece != 0 && board[s].color != player; };
    for (int i = lastUsedSlot[player]; i >= 0; --i) {
        const PieceEntry& p = pieceTable[player][i];
        if (!p.piece) continue;
        const int from = p.square;
        auto slides = [&](int hi, int lo) {
            for (int j = hi; j >= lo; --j)
                for (int to = from + kDirections[j]; IsOnBoard(to); to += kDirections[j]) {
                    if (isFree(to)) {
                        add(from, to, false);
                        continue;
                    }
                    if (isEnemy(to)) add(from, to, false);
                    break;
                }
        };
        switch (p.piece) {
            case king: {
                const int16_t kingPiece = board[k].piece;
                board[k].piece = 0;  // so that it cannot shade a line through its own square
                for (const int16_t d : kDirections) {
                    const int to = k + d;
                    if (IsOnBoard(to) && (isFree(to) || isEnemy(to)) && !AttacksSquare(opponent, to)) ++total;
                }
                board[k].piece = kingPiece;
                break;
            }
            case knight:
                for (const int16_t d : kKnightSteps) {
                    const int to = from + d;
                    if (IsOnBoard(to) && (isFree(to) || isEnemy(to))) add(from, to, false);
                }
                break;
            case queen: slides(7, 0); break;
            case rook: slides(3, 0); break;
            case bishop: slides(7, 4); break;
            case pawn: {
                const int dir = kPawnStep[player];
                const int to = from + dir;
                if (IsOnBoard(to) && isFree(to)) {
                    add(from, to, true);
                    if (OnSecondRank(from, player) && isFree(to + dir)) add(from, to + dir, true);
                }
                for (const int side : {-1, 1})
                    if (IsOnBoard(to + side) && isEnemy(to + side)) add(from, to + side, true);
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
    ProduceCastlings(m, keep);
    ProduceEnPassant(m, keep);
    for (int i = 0; i < n; ++i) total += CountIfLegal(special[static_cast<size_t>(i)]);
    return total;
}

uint64_t CountLeaves(int n) {
    if (n == 1) return CountLegalMoves();
    uint64_t total = 0;
    if (n == 2)
        ForEachLegalMove([&](const ChessMove&) { total += CountLegalMoves(); });
    else
        ForEachLegalMove([&](const ChessMove&) { total += CountLeaves(n - 1); });
    return total;
}

}  // namespace

uint64_t Perft(int n) {
    if (n <= 0) return 1;
    if (n > kMaxPerftDepth) return 0;
    depth = 0;
    const uint64_t total = CountLeaves(n);
    depth = -1;
    return total;
}

std::vector<std::pair<ChessMove, uint64_t>> PerftDivide(int n) {
    std::vector<std::pair<ChessMove, uint64_t>> result;
    if (n <= 0 || n > kMaxPerftDepth) return result;
    depth = 0;
    ForEachLegalMove([&](const ChessMove& m) { result.emplace_back(m, n == 1 ? 1 : CountLeaves(n - 1)); });
    depth = -1;
    return result;
}
