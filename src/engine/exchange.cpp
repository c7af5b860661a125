#include "engine/exchange.h"

#include <algorithm>
#include <array>

#include "engine/evaluate.h"

namespace {

constexpr int kKingExchangeValue = 20000;  // taken only when nothing can take back

int ExchangeValue(int piece) { return piece == king ? kKingExchangeValue : kPieceValue[piece]; }

// The pieces that reach the target along one line, nearest first; a piece that cannot ends it.
struct Line {
    std::array<int8_t, 7> squares{};
    int count = 0, next = 0;
    int Front() const { return next < count ? squares[next] : -1; }
};

bool ReachesAlong(int piece, int color, int direction, int distance) {
    const bool straight = direction == 1 || direction == -1 || direction == 16 || direction == -16;
    if (piece == queen) return true;
    if (piece == rook) return straight;
    if (piece == bishop) return !straight;
    if (distance != 1) return false;
    if (piece == king) return true;
    // A white pawn takes towards higher squares: it stands below the target.
    return piece == pawn && !straight && (color == white ? direction < 0 : direction > 0);
}

}  // namespace

int StaticExchange(const ChessMove& m) {
    const int target = m.to;
    std::array<Line, 8> lines{};
    for (int i = 0; i < 8; ++i) {
        const int dir = kDirections[i];
        int distance = 1;
        for (int s = target + dir; IsOnBoard(s); s += dir, ++distance) {
            if (board[s].piece == 0 || s == m.from) {
                if (s == m.from) lines[i].squares[lines[i].count++] = static_cast<int8_t>(s);
                continue;
            }
            if (!ReachesAlong(board[s].piece, board[s].color, dir, distance)) break;
            lines[i].squares[lines[i].count++] = static_cast<int8_t>(s);
        }
    }
    std::array<std::array<int8_t, 10>, 2> knights{};
    std::array<int, 2> knightCount{}, knightNext{};
    for (int step : kKnightSteps) {
        const int s = target + step;
        if (IsOnBoard(s) && s != m.from && board[s].piece == knight && knightCount[board[s].color] < 10)
            knights[board[s].color][knightCount[board[s].color]++] = static_cast<int8_t>(s);
    }
    // The mover leaves its square: the pieces behind it on its line come forward.
    for (Line& l : lines)
        if (l.Front() == m.from) ++l.next;

    const bool promotion = m.special && m.piece != king && m.piece != pawn;
    std::array<int, 34> gain{};
    int d = 0;
    gain[0] = (m.special && m.piece == pawn) ? kPieceValue[pawn] : m.captured ? ExchangeValue(m.captured) : 0;
    if (promotion) gain[0] += kPieceValue[m.piece] - kPieceValue[pawn];
    int onTarget = ExchangeValue(promotion ? m.piece : board[m.from].piece);
    int side = opponent;
    while (d + 1 < static_cast<int>(gain.size())) {
        // The side's least valuable piece that reaches the target now.
        int bestValue = 1 << 30, bestLine = -1;
        if (knightNext[side] < knightCount[side]) {
            bestValue = kPieceValue[knight];
            bestLine = 8;
        }
        for (int i = 0; i < 8; ++i) {
            const int s = lines[i].Front();
            if (s < 0 || board[s].color != side) continue;
            const int v = ExchangeValue(board[s].piece);
            if (v < bestValue) {
                bestValue = v;
                bestLine = i;
            }
        }
        if (bestLine < 0) break;
        ++d;
        gain[d] = onTarget - gain[d - 1];
        if (std::max(-gain[d - 1], gain[d]) < 0) break;  // neither side would go on
        if (onTarget == kKingExchangeValue) break;         // a king taken: the last capture was illegal
        onTarget = bestValue;
        if (bestLine == 8)
            ++knightNext[side];
        else
            ++lines[bestLine].next;
        side = 1 - side;
    }
    // Each side takes the better of stopping and going on, from the last capture back.
    for (; d > 0; --d) gain[d - 1] = -std::max(-gain[d - 1], gain[d]);
    return gain[0];
}
