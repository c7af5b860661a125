// Lesson 11, review exercises: ten exercises of the earlier lessons' kinds, each a routine
// that draws its position and reads its answer, scored as one series. The points and the
// score live for the whole run; a visit that finds no exercise left starts a new series.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"

// One entry an exercise: the points still to be won and, where the exercise is a record,
// its data (a move or yes/no exercise, or the capture of exercise 9).
extern std::array<ExSeries, 10> ExSer11;
extern int16_t ScoreTot11, ScoreLost11, ScorePerCent11;

// The positions of the exercises that are no records: the en passant capture (Black then
// plays d7-d5) and the two castling questions.
extern const std::array<ExPiece, 8> ExCnf11_0;
extern const std::array<ExPiece, 11> ExCnf11_2, ExCnf11_3;

// Every entry back to 2 points, the score 0.
void ResetL11();
// The percentage of the score, recomputed.
void ScoreUtil11();
// The first of the first `count` exercises still worth points from `start`, wrapping round
// (a start below 0 begins at the last, one past the end at the first); -1 when none is left.
int16_t SelNumR11(int16_t start, int16_t count);

// The exercise loop: -1 when no exercise is left, else the code of the menu request.
int16_t Ex11();
// Runs exercise n (0..9); any other number gives 66.
int16_t ExL11(int16_t n);
int16_t L11_0();
int16_t L11_1();
int16_t L11_2();
int16_t L11_3();
int16_t L11_4();
int16_t L11_5();
int16_t L11_6();
int16_t L11_7();
int16_t L11_8();
int16_t L11_9();

// Reads squares until one is clicked: the target makes the capture (the pawn slides there
// and the one it passed leaves) and gives 64, another square 100; 65, 66 and 110 are
// returned, other icons ignored.
int16_t ExPassant11(int16_t target, int16_t pawn, int16_t captured);
// The move exercise of the entry: 64 after the right move is played, 100 for a wrong one,
// 68 after the answer was shown, 65, 66 or 110; OK and help change nothing.
int16_t MakeExL11(ExSeries& entry);
// The yes/no question whether the capture open to the lit first piece is favourable: yes is
// right when the exercise has an answer square, no when it has none. 64 or 100; 65, 66 or
// 110; other icons ignored.
int16_t MakeExL11_6(const Exercise& ex);
