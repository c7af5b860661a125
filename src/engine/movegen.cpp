#include "engine/movegen.h"

#include <cstdlib>

std::array<ChessMove, maxmoves> buffer{};
ChessMove next{};
uint16_t bufcount = 0;
uint16_t bufpnt = 0;

void initmovgen() {
    bufcount = bufpnt = 0;
    auto store = [] {
        if (bufcount < maxmoves) buffer[bufcount++] = next;
        return false;
    };
    for (int i = 1; i <= pawnno[opponent]; ++i)
        if (piecetab[opponent][i].piece) producecaptures(piecetab[opponent][i].square, next, store);
    producecastlings(next, store);
    for (int i = pawnno[player]; i >= 0; --i)
        if (piecetab[player][i].piece) producenoncaptures(piecetab[player][i].square, next, store);
    produceenpassant(next, store);
}

void movgen() {
    next = bufpnt < bufcount ? buffer[bufpnt++] : zeromove;
}

namespace {

int16_t castlingok(const ChessMove& m) {
    const int n = m.to > m.from ? 1 : 0;
    const CastSquares& c = castmove[player][n];
    if (m.to != c.to || m.from != c.from || m.captured || !(calccastling(player) & (1 << n))) return 0;
    const int middle = (m.to + m.from) / 2;
    if (board[m.to].piece || board[middle].piece || (n == 0 && board[m.to - 1].piece)) return 0;
    return !attacks(opponent, m.from) && !attacks(opponent, m.to) && !attacks(opponent, middle);
}

int16_t enpassantok(const ChessMove& m) {
    const ChessMove& last = slot(depth - 1);
    return last.piece == pawn && !last.special && std::abs(last.to - last.from) >= 32 && !m.captured &&
           board[m.from].piece == pawn && board[m.from].color == player && m.to == (last.to + last.from) / 2 &&
           (m.from == last.to - 1 || m.from == last.to + 1);
}

}  // namespace

int16_t killmovgen(const ChessMove& m) {
    if (!ismove(m) || !onboard(m.from) || !onboard(m.to)) return 0;
    if (m.special && m.piece == king) return castlingok(m);
    if (m.special && m.piece == pawn) return enpassantok(m);
    const bool promotion = m.special != 0;
    if (promotion && (m.piece < queen || m.piece > knight)) return 0;
    const int16_t mover = promotion ? int16_t{pawn} : m.piece;
    if (board[m.from].piece != mover || board[m.from].color != player) return 0;
    if (board[m.to].piece != m.captured || (m.captured && board[m.to].color != opponent)) return 0;
    if (mover != pawn) return pieceattacks(mover, player, m.from, m.to);
    if (onlastrank(m.to) != promotion) return 0;
    const int step = pawndir[player], diff = m.to - m.from;
    if (m.captured) return diff == step - 1 || diff == step + 1;
    if (diff == step) return 1;
    return diff == 2 * step && onsecondrank(m.from, player) && board[m.from + step].piece == 0;
}
