// Position evaluation in 1/256 pawn. Once before a search, TunePositionalValues tunes a table of
// positional values to the position on the board and scores it; during the search MoveGain
// says how much a move changes the score for its mover, from table look-ups and an
// incremental count of the pawn structure.
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"

constexpr std::array<int16_t, 7> kPieceValue = {0, 4096, 2304, 1216, 768, 768, 256};
constexpr std::array<uint8_t, 8> kCentreDistance = {3, 2, 1, 0, 0, 1, 2, 3};  // distance from the centre
constexpr std::array<int16_t, 8> kPawnRankBonus = {0, 0, 0, 2, 4, 8, 30, 0};
constexpr std::array<int16_t, 8> kPassedPawnBonus = {0, 0, 10, 20, 40, 60, 70, 0};
constexpr std::array<int16_t, 8> kPawnFileFactor = {0, 0, 2, 5, 6, 2, 0, 0};
constexpr std::array<int16_t, 2> kCastlingBonus = {4, 32};  // long, short
constexpr std::array<uint8_t, 8> kRankWeight = {0, 0, 0, 0, 1, 2, 4, 4};
constexpr std::array<uint8_t, 8> kFileBits = {1, 2, 4, 8, 16, 32, 64, 128};

// Set by TunePositionalValues for the root position of the search.
extern int32_t totalMaterial;    // all pieces but the kings
extern int32_t materialBalance;  // White's minus Black's
extern uint8_t materialLevel;    // 0 in the endgame
extern int16_t matingEndgame;    // 1 when one side has too little to resist a mate
extern std::array<std::array<std::array<int16_t, 120>, 7>, 2> positionalValues;
extern int16_t rootValue;      // score of the root position for player
// How much of the positional values TunePositionalValues gives the search sees, in sixteenths:
// 16 all of them; a weak playing level sees less and plays more by material alone.
extern int16_t evaluationSight;
// The refined evaluation of the strongest level: the king's shelter in the middlegame and its
// place in the endgame, passed pawns valued by the stage of the game for both sides, the
// bishop pair, and rooks on open files and the seventh rank. The other levels play on the
// evaluation they were measured with.
extern bool evaluationRefined;
constexpr int16_t kBishopPair = 96;  // two bishops against fewer, in the refined evaluation

// Files holding pawns of a colour and files holding two or more, one bit a file.
struct PawnBits {
    uint8_t occupiedFiles, doubledFiles;
};
// Per ply -1 (the root) to kMaxPly: the pawn files after the move of that ply.
extern std::array<std::array<PawnBits, 2>, kMaxPly + 2> pawnFilesByPly;
inline PawnBits& PawnFilesAt(int ply, int color) { return pawnFilesByPly[ply + 1][color]; }

// Tunes positionalValues to the position on the board with player to move and sets rootValue.
void TunePositionalValues();
// All positional values 0.
void ClearPositionalValues();
// What the move, not yet made, gains for player at ply depth.
int16_t MoveGain(const ChessMove& move);

int BitCount(uint8_t b);
// The (negative) value of a colour's pawn files at a ply: doubled, isolated, both.
int16_t PawnStructure(int ply, int color);
inline int16_t SquareValue(int piece, int color, int square) {
    return static_cast<int16_t>(kPieceValue[piece] + positionalValues[color][piece][square]);
}
