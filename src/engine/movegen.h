// Move generation. The producers below build the moves of `player` one at a time into a
// record and hand each to a consumer, in the engine's fixed order; the consumer answers true
// to stop (a cut-off). The buffer generator and the search share them, so the order in which
// the opening library counts its moves is the order the search tries them.
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/board.h"

// Room for every pseudo-legal move of any position with 16 pieces a side: at most 15 pieces
// with 27 moves each, the king's 8, two castlings and two en passant captures (417).
constexpr int kMaxMoves = 512;

extern std::array<ChessMove, kMaxMoves> moveBuffer;
extern ChessMove nextMove;
extern uint16_t bufferCount;      // records stored
extern uint16_t bufferHandedOut;  // records handed out

// Generates all pseudo-legal moves of player into the buffer: captures by victim slot (queen
// first, pawns last), castling (short first), non-captures from the highest slot down (pawns
// first, king last), en passant.
void GenerateMoves();
// Hands out the next buffered move in `nextMove`, or kNoMove when none is left.
void NextBufferedMove();
// 1 when the move is pseudo-legal for player in the position on the board: stale moves
// (killers, saved lines, typed moves) can be offered safely.
int16_t IsPseudoLegal(const ChessMove& move);

// The square shares a rank, file or diagonal with the target.
bool OnLineWith(int square, int target);
// The move of player, just performed on the board (the turn not yet handed over): whether it
// may have left player's king attacked. Out of check only a king's move, an en passant capture
// or a piece leaving a line to its king can; for every other move the answer is false and
// the move is legal, with no look at the attackers.
bool MayExposeKing(const ChessMove& move, bool wasInCheck);
// The move of opponent, just made (the turn handed over): whether player's king is in check.
// Only a move that reaches the king, uncovers a line to it, or is special can check; the
// attackers are looked at only then.
bool GivesCheck(const ChessMove& move);

// A white pawn on rank 2 or a black one on rank 7 may step two squares.
inline bool OnSecondRank(int square, int color) { return (square & 0x70) == (color == white ? 0x10 : 0x60); }
inline bool OnLastRank(int square) { return square < 8 || square >= 0x70; }

template <class Try>
bool ProducePromotions(ChessMove& m, Try&& t) {
    m.special = 1;
    for (int16_t p : {queen, rook, bishop, knight}) {
        m.piece = p;
        if (t()) return true;
    }
    m.special = 0;
    return false;
}

// Every capture of the piece on the square: pawns first, then the other pieces from the
// highest slot down.
template <class Try>
bool ProduceCaptures(int square, ChessMove& m, Try&& t) {
    m.special = 0;
    m.captured = board[square].piece;
    m.to = static_cast<int8_t>(square);
    const int b = square - kPawnStep[player];
    for (int from : {b - 1, b + 1}) {
        if (!IsOnBoard(from) || board[from].piece != pawn || board[from].color != player) continue;
        m.from = static_cast<int8_t>(from);
        if (OnLastRank(square)) {
            if (ProducePromotions(m, t)) return true;
        } else {
            m.piece = pawn;
            if (t()) return true;
        }
    }
    for (int i = lastNonPawnSlot[player]; i >= 0; --i) {
        const PieceEntry& p = pieceTable[player][i];
        if (p.piece == 0 || p.piece == pawn || !PieceAttacksSquare(p.piece, player, p.square, square)) continue;
        m.from = p.square;
        m.piece = p.piece;
        if (t()) return true;
    }
    return false;
}

// Every capture made by the piece on the square (a king is never taken). Cheaper than asking
// each of the other side's pieces who takes it when all captures are wanted, as at the
// search's horizon; the order differs.
template <class Try>
bool ProduceCapturesFrom(int from, ChessMove& m, Try&& t) {
    const int16_t piece = board[from].piece;
    m.special = 0;
    m.from = static_cast<int8_t>(from);
    auto tryOn = [&](int to) {
        if (!IsOnBoard(to) || board[to].piece == 0 || board[to].color == player || board[to].piece == king)
            return false;
        m.to = static_cast<int8_t>(to);
        m.captured = board[to].piece;
        m.piece = piece;
        m.special = 0;
        if (piece == pawn && OnLastRank(to)) return ProducePromotions(m, t);
        return t();
    };
    auto steps = [&](const std::array<int16_t, 8>& dirs) {
        for (int dir : dirs)
            if (tryOn(from + dir)) return true;
        return false;
    };
    auto slides = [&](int first, int last) {
        for (int i = first; i <= last; ++i) {
            int to = from + kDirections[i];
            while (IsOnBoard(to) && board[to].piece == 0) to += kDirections[i];
            if (tryOn(to)) return true;
        }
        return false;
    };
    switch (piece) {
    case king: return steps(kDirections);
    case knight: return steps(kKnightSteps);
    case queen: return slides(0, 7);
    case rook: return slides(0, 3);
    case bishop: return slides(4, 7);
    case pawn: return tryOn(from + kPawnStep[player] - 1) || tryOn(from + kPawnStep[player] + 1);
    default: return false;
    }
}

// The moves to empty squares of the piece on the square.
template <class Try>
bool ProduceNonCaptures(int from, ChessMove& m, Try&& t) {
    m.special = 0;
    m.captured = 0;
    m.from = static_cast<int8_t>(from);
    m.piece = board[from].piece;
    auto tryTo = [&](int to) {
        m.to = static_cast<int8_t>(to);
        return t();
    };
    auto steps = [&](const std::array<int16_t, 8>& dirs) {
        for (int i = 7; i >= 0; --i) {
            const int to = from + dirs[i];
            if (IsOnBoard(to) && board[to].piece == 0 && tryTo(to)) return true;
        }
        return false;
    };
    auto slides = [&](int hi, int lo) {
        for (int i = hi; i >= lo; --i)
            for (int to = from + kDirections[i]; IsOnBoard(to) && board[to].piece == 0; to += kDirections[i])
                if (tryTo(to)) return true;
        return false;
    };
    switch (m.piece) {
    case king: return steps(kDirections);
    case knight: return steps(kKnightSteps);
    case queen: return slides(7, 0);
    case rook: return slides(3, 0);
    case bishop: return slides(7, 4);
    case pawn: {
        const int to = from + kPawnStep[player];
        if (!IsOnBoard(to) || board[to].piece != 0) return false;
        m.to = static_cast<int8_t>(to);
        if (OnLastRank(to)) return ProducePromotions(m, t);
        if (t()) return true;
        const int two = to + kPawnStep[player];
        return OnSecondRank(from, player) && board[two].piece == 0 && tryTo(two);
    }
    default: return false;
    }
}

// Short castling, then long, where allowed.
template <class Try>
bool ProduceCastlings(ChessMove& m, Try&& t) {
    for (int n = 1; n >= 0; --n) {
        m = {kCastlingKingMoves[player][n].to, kCastlingKingMoves[player][n].from, 1, king, 0};
        if (IsPseudoLegal(m) && t()) return true;
    }
    return false;
}

// The en passant captures after a pawn's double step in slot depth - 1.
template <class Try>
bool ProduceEnPassant(ChessMove& m, Try&& t) {
    const ChessMove& last = HistorySlot(depth - 1);
    if (last.piece != pawn || last.special || std::abs(last.to - last.from) < 32) return false;
    for (int from : {last.to - 1, last.to + 1}) {
        if (!IsOnBoard(from)) continue;
        m = {static_cast<int8_t>((last.to + last.from) / 2), static_cast<int8_t>(from), 1, pawn, 0};
        if (IsPseudoLegal(m) && t()) return true;
    }
    return false;
}
