// The game level: the side the engine plays, the playing level, and the game moves made,
// taken back and kept in the history.
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"

extern int16_t moveno;        // half-moves made in the game
extern int16_t programcolor;  // the side to move in the game
extern int16_t MyLevel;       // playing level 0..9
extern uint8_t maxlevel;      // deepest iteration of a search in play

// Seconds per move, and the largest random bonus (exclusive) of a root move, per level.
constexpr std::array<double, 10> AverageTimeTab = {2, 3, 4, 8, 17, 25, 50, 180, 300, 900};
constexpr std::array<uint8_t, 10> LevelRandTab = {20, 10, 0, 0, 0, 0, 0, 0, 0, 0};

// Makes a game move at slot depth + 1 and hands the turn over.
void makemove(const ChessMove& move);
// Takes the move of slot depth back.
void takebackmove(const ChessMove& move);
// After a makemove at depth 0: the history moves down one slot, so the new move lands in
// slot -1; the oldest falls out (and is remembered for castling rights).
void storemoves();
