// Position keys: a 64-bit number for a position (its pieces, the side to move, the castling
// rights, an en passant capture that is possible), the same however the position was reached,
// so that the search recognises a position it has met before: in the transposition table and
// as a repetition. Keys are sums (exclusive or) of fixed random numbers, one per piece on a
// square and one per right, so a move changes a key by a few look-ups.
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"

// Castling rights of both colours: bit 0 White's long, 1 White's short, 2 Black's long, 3 Black's
// short (each colour's pair as CastlingRights gives it).
using CastlingBits = uint8_t;

uint64_t PieceKey(int color, int piece, int square);
uint64_t CastlingKey(CastlingBits bits);
uint64_t EnPassantKey(int file);
uint64_t BlackToMoveKey();

// The rights that stay after a move from or to the square: a king or rook that leaves its
// home square, or a piece that lands on it, ends the rights that square carries.
CastlingBits CastlingKeptBy(int square);

// The rights of both colours in the position on the board, as the history gives them.
CastlingBits CurrentCastlingBits();
// The file on which player may capture en passant after the move of slot depth - 1 (a pawn's
// double step with a pawn of player beside it), or -1.
int EnPassantFile();
// The key of the position on the board with player to move, counted from scratch.
uint64_t PositionKey();
// What the move of player, not yet made, changes in the key: the pieces, the castling rights
// (`rights` before the move, updated to those after it) and the side to move. En passant is
// the caller's: it is known only once the move is made.
uint64_t KeyChangeOfMove(const ChessMove& move, CastlingBits& rights);
