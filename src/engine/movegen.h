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
constexpr int maxmoves = 512;

extern std::array<ChessMove, maxmoves> buffer;
extern ChessMove next;
extern uint16_t bufcount;  // records stored
extern uint16_t bufpnt;    // records handed out

// Generates all pseudo-legal moves of player into the buffer: captures by victim slot (queen
// first, pawns last), castling (short first), non-captures from the highest slot down (pawns
// first, king last), en passant.
void initmovgen();
// Hands out the next buffered move in `next`, or zeromove when none is left.
void movgen();
// 1 when the move is pseudo-legal for player in the position on the board: stale moves
// (killers, saved lines, typed moves) can be offered safely.
int16_t killmovgen(const ChessMove& move);

// A white pawn on rank 2 or a black one on rank 7 may step two squares.
inline bool onsecondrank(int square, int color) { return (square & 0x70) == (color == white ? 0x10 : 0x60); }
inline bool onlastrank(int square) { return square < 8 || square >= 0x70; }

template <class Try>
bool producepromotions(ChessMove& m, Try&& t) {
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
bool producecaptures(int square, ChessMove& m, Try&& t) {
    m.special = 0;
    m.captured = board[square].piece;
    m.to = static_cast<int8_t>(square);
    const int b = square - pawndir[player];
    for (int from : {b - 1, b + 1}) {
        if (!onboard(from) || board[from].piece != pawn || board[from].color != player) continue;
        m.from = static_cast<int8_t>(from);
        if (onlastrank(square)) {
            if (producepromotions(m, t)) return true;
        } else {
            m.piece = pawn;
            if (t()) return true;
        }
    }
    for (int i = officierno[player]; i >= 0; --i) {
        const PieceEntry& p = piecetab[player][i];
        if (p.piece == 0 || p.piece == pawn || !pieceattacks(p.piece, player, p.square, square)) continue;
        m.from = p.square;
        m.piece = p.piece;
        if (t()) return true;
    }
    return false;
}

// The moves to empty squares of the piece on the square.
template <class Try>
bool producenoncaptures(int from, ChessMove& m, Try&& t) {
    m.special = 0;
    m.captured = 0;
    m.from = static_cast<int8_t>(from);
    m.piece = board[from].piece;
    auto tryto = [&](int to) {
        m.to = static_cast<int8_t>(to);
        return t();
    };
    auto steps = [&](const std::array<int16_t, 8>& dirs) {
        for (int i = 7; i >= 0; --i) {
            const int to = from + dirs[i];
            if (onboard(to) && board[to].piece == 0 && tryto(to)) return true;
        }
        return false;
    };
    auto slides = [&](int hi, int lo) {
        for (int i = hi; i >= lo; --i)
            for (int to = from + dirtab[i]; onboard(to) && board[to].piece == 0; to += dirtab[i])
                if (tryto(to)) return true;
        return false;
    };
    switch (m.piece) {
    case king: return steps(dirtab);
    case knight: return steps(knightdir);
    case queen: return slides(7, 0);
    case rook: return slides(3, 0);
    case bishop: return slides(7, 4);
    case pawn: {
        const int to = from + pawndir[player];
        if (!onboard(to) || board[to].piece != 0) return false;
        m.to = static_cast<int8_t>(to);
        if (onlastrank(to)) return producepromotions(m, t);
        if (t()) return true;
        const int two = to + pawndir[player];
        return onsecondrank(from, player) && board[two].piece == 0 && tryto(two);
    }
    default: return false;
    }
}

// Short castling, then long, where allowed.
template <class Try>
bool producecastlings(ChessMove& m, Try&& t) {
    for (int n = 1; n >= 0; --n) {
        m = {castmove[player][n].to, castmove[player][n].from, 1, king, 0};
        if (killmovgen(m) && t()) return true;
    }
    return false;
}

// The en passant captures after a pawn's double step in slot depth - 1.
template <class Try>
bool produceenpassant(ChessMove& m, Try&& t) {
    const ChessMove& last = slot(depth - 1);
    if (last.piece != pawn || last.special || std::abs(last.to - last.from) < 32) return false;
    for (int from : {last.to - 1, last.to + 1}) {
        if (!onboard(from)) continue;
        m = {static_cast<int8_t>((last.to + last.from) / 2), static_cast<int8_t>(from), 1, pawn, 0};
        if (killmovgen(m) && t()) return true;
    }
    return false;
}
