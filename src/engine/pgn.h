// Games as PGN: moves in standard algebraic notation (written and read with the engine's own
// move generator), the position as FEN, and the record of the game in progress, kept up with
// the game so that it can be written out whole at any time, however long it grew.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"

// The game position as FEN (castling rights and the en passant square as the engine reads
// them, the halfmove clock from the reversible moves in the history).
std::string GameFen();
// The standard algebraic notation of a legal move of player in the game position (depth -1):
// "Nbd7", "exd6", "O-O", "e8=Q+", "Qh7#".
std::string SanText(const ChessMove& move);
// The legal move a SAN text names ("Nf3", "exd5", "O-O" or "0-0", "e8=Q"; a check sign or an
// annotation after it is allowed), or kNoMove.
ChessMove MoveFromSan(std::string_view text);

// --- The record of the game -----------------------------------------------------------

// A game begins from the game position as it stands (a new game, a set-up, a loaded one).
void StartGameRecord();
// Takes in the moves made and taken back since the last look; the game position must stand
// (between moves, or with the search line taken off the board).
void SyncGameRecord();
// A number that changes at each StartGameRecord: which game the record holds.
uint32_t GameRecordSerial();
// The plies recorded.
int GameRecordLength();

// What the PGN says beside the moves.
struct PgnHeader {
    std::string event, site, date, round, white, black;
    int level = 0;
};
// The recorded game as one PGN game: the seven-tag roster, the level, the set-up (SetUp and
// FEN) when it did not begin at the initial position, and the moves with the result of its
// last position: "1-0" or "0-1" for a checkmate, "1/2-1/2" for stalemate, the fifty-move rule
// or a threefold repetition, "*" while it goes on. The game position is left as it was.
// Empty when the record lost moves (it never does while SyncGameRecord sees every turn).
std::string GameRecordPgn(const PgnHeader& header);
