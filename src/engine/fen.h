// Positions and moves as text, for the front ends that speak FEN and coordinate moves
// (the UCI engine, the perft tool, the tests).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Sets the game up from a FEN: board, side to move, move number, and an empty history with
// the castling rights and the en passant square read into it the way the engine reads them
// (a right not given counts as a move that landed on the rook's corner; an en passant square
// as the double step in slot -1). The halfmove clock is not carried: the fifty-move count is
// read from the moves played. Returns "" when set, else what is wrong (the game is then left
// empty).
std::string SetUpFen(std::string_view fen);

// "e2e4", "e7e8q"; castling as the king's move ("e1g1").
std::string MoveText(const ChessMove& move);
// The legal moves of player in the game position (depth -1).
std::vector<ChessMove> LegalMoves();
// The legal move the text names (as MoveText writes it), or kNoMove.
ChessMove FindMoveByText(std::string_view text);
// Plays a game move and keeps it in the history (nothing for kNoMove).
void PlayGameMove(const ChessMove& move);
