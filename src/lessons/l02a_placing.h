// Lesson 2a (placement of the pieces): its exercise records, series and scores. In each
// exercise the user puts a group of pieces on their starting squares one by one; the pieces
// already put stay put, also across visits, until the second series is done.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "texts/language.h"

// One piece to place.
struct PlaceItem {
    int16_t piece;        // piece code
    int16_t placed = -1;  // -1 while it has to be placed, 1 once it stands on a right square
    int16_t square = 0;   // where it was put (0 while not placed)
};

// One exercise: the pieces to place, in the order they are asked.
struct ExPlacement {
    std::span<PlaceItem> items;
    int16_t value = 2;  // points still to win
    const LangText* title;
};

extern std::array<ExPlacement, 5> Ess1;  // rooks, knights, bishops, king and queen, all the pieces
extern std::array<ExPlacement, 5> Ess2;  // bishops, knights, rooks, king and queen, pawns
extern int16_t ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a;     // Ess1
extern int16_t ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa;  // Ess2
// Every item of both series back to unplaced, every value to 2, the six counters to 0.
void Reset2_a();

// The next exercise still worth points from `start`, wrapping round (below 0 from the last,
// past the end from the first); -1 when none is left.
int16_t SelNum(std::span<const ExPlacement> series, int16_t start);
// 1 when the piece may be put on the square: it stands there in the starting position and no
// other piece of the exercise was put there already.
int16_t TestPos(int16_t square, int16_t piece, const ExPlacement& ex);
// One attempt: asks for the pieces still to place. 64 all placed, 100 a wrong square,
// 65/66/67 the arrows and help, 110 a menu request.
int16_t Pos(ExPlacement& ex);
// One series with its counters, from its heading to its last exercise or a menu request.
void ExerLess2_a(std::span<ExPlacement> series, int16_t& total, int16_t& lost, int16_t& percentage);
