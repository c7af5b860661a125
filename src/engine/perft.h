// Counting the leaves of the move tree with the engine's own generator, make and unmake and
// legality test: the check of the move generation against published figures.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/board.h"

// Deepest perft the history's ply slots allow from the game position.
constexpr int kMaxPerftDepth = kMaxPly + 1;

// Leaves n plies below the game position (depth -1, player to move).
uint64_t Perft(int n);
// The same, per legal root move, in the generator's order.
std::vector<std::pair<ChessMove, uint64_t>> PerftDivide(int n);
