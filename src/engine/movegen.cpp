/*
 * Fills a buffer with player's pseudo-legal moves by running the shared producers with a consumer
 * that never stops them, then hands the moves out one by one. Single moves are judged here too: a
 * stale or typed move is matched against the board before it is made, and afterwards cheap line
 * tests decide whether the king's attackers need a look. Generating and handing out share
 * nextMove, so a new generation overwrites the record last handed out.
 */
#include "engine/movegen.h"

#include <cstdlib>

std::array<ChessMove, kMaxMoves> moveBuffer{};
ChessMove nextMove{};
uint16_t bufferCount = 0;
uint16_t bufferHandedOut = 0;

void GenerateMoves() {
    bufferCount = bufferHandedOut = 0;
    auto store = [] {
        if (bufferCount < kMaxMoves) moveBuffer[bufferCount++] = nextMove;
        return false;
    };
    // Slot 0 is the king, which is never captured, so the victims start at slot 1.
    for (int i = 1; i <= lastUsedSlot[opponent]; ++i)
        if (pieceTable[opponent][i].piece) ProduceCaptures(pieceTable[opponent][i].square, nextMove, store);
    ProduceCastlings(nextMove, store);
    for (int i = lastUsedSlot[player]; i >= 0; --i)
        if (pieceTable[player][i].piece) ProduceNonCaptures(pieceTable[player][i].square, nextMove, store);
    ProduceEnPassant(nextMove, store);
}

void NextBufferedMove() {
    nextMove = bufferHandedOut < bufferCount ? moveBuffer[bufferHandedOut++] : kNoMove;
}

namespace {

int16_t CastlingAllowed(const ChessMove& m) {
    const int n = m.to > m.from ? 1 : 0;
    const CastlingKingMove& c = kCastlingKingMoves[player][n];
    if (m.to != c.to || m.from != c.from || m.captured || !(CastlingRights(player) & (1 << n))) return 0;
    const int middle = (m.to + m.from) / 2;
    // Going long, the rook also crosses the square beyond the king's target, so that must be
    // empty; it may be attacked.
    if (board[m.to].piece || board[middle].piece || (n == 0 && board[m.to - 1].piece)) return 0;
    return !AttacksSquare(opponent, m.from) && !AttacksSquare(opponent, m.to) && !AttacksSquare(opponent, middle);
}

int16_t EnPassantAllowed(const ChessMove& m) {
    const ChessMove& last = HistorySlot(depth - 1);
    // Ranks are 16 apart, so 32 is a double step: after 0x64 to 0x44 the capture lands on 0x54,
    // from 0x43 or 0x45.
    return last.piece == pawn && !last.special && std::abs(last.to - last.from) >= 32 && !m.captured &&
           board[m.from].piece == pawn && board[m.from].color == player && m.to == (last.to + last.from) / 2 &&
           (m.from == last.to - 1 || m.from == last.to + 1);
}

}  // namespace

int16_t IsPseudoLegal(const ChessMove& m) {
    if (!IsMove(m) || !IsOnBoard(m.from) || !IsOnBoard(m.to)) return 0;
    if (m.special && m.piece == king) return CastlingAllowed(m);
    if (m.special && m.piece == pawn) return EnPassantAllowed(m);
    const bool promotion = m.special != 0;
    if (promotion && (m.piece < queen || m.piece > knight)) return 0;
    const int16_t mover = promotion ? int16_t{pawn} : m.piece;
    if (board[m.from].piece != mover || board[m.from].color != player) return 0;
    if (board[m.to].piece != m.captured || (m.captured && board[m.to].color != opponent)) return 0;
    if (mover != pawn) return PieceAttacksSquare(mover, player, m.from, m.to);
    if (OnLastRank(m.to) != promotion) return 0;
    const int step = kPawnStep[player], diff = m.to - m.from;
    if (m.captured) return diff == step - 1 || diff == step + 1;
    // With captured 0 already matched against the board, the target is empty; a double step has
    // only the middle square left to test.
    if (diff == step) return 1;
    return diff == 2 * step && OnSecondRank(m.from, player) && board[m.from + step].piece == 0;
}

bool OnLineWith(int square, int target) {
    return square != target && (AttackEntryFor(square, target).reachingTypes & kPieceBits[queen]);
}

// En passant empties two squares, so it can open a line even when the capturing pawn stood on
// none.
bool MayExposeKing(const ChessMove& m, bool wasInCheck) {
    return wasInCheck || m.piece == king || (m.special && m.piece == pawn) || OnLineWith(m.from, KingSquare(player));
}

bool GivesCheck(const ChessMove& m) {
    const int king = KingSquare(player);
    // Special moves skip this shortcut: castling may check with the rook, and en passant may open
    // a line through the captured pawn's square.
    if (!m.special && !OnLineWith(m.from, king) && !PieceAttacksSquare(m.piece, opponent, m.to, king)) return false;
    return AttacksSquare(opponent, king) != 0;
}
