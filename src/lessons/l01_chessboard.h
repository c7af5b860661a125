// Lesson 1 (the chessboard): its two series of square names to type, their scores and the
// shared exercise index. They live for the whole run, so a lesson left midway continues at
// the next visit; only the end of the second series resets them.
#pragma once
#include <array>
#include <cstdint>

// One exercise: the marked square and its name in capitals, and the points still to win.
struct ExLess1 {
    int16_t square;
    char name[2];   // no terminating zero
    int16_t value;  // 2 at the start, 0 once done or shown
};

inline constexpr int16_t kLess1Count = 5;  // exercises a series

extern std::array<ExLess1, kLess1Count> ex11, ex12;
// The current exercise of whichever series runs; -1 when none is left.
extern int16_t NumEx;
extern int16_t ScoreTot1, ScoreLost1, ScorePerCent1;  // ex11
extern int16_t ScoreTot2, ScoreLost2, ScorePerCent2;  // ex12

// The next exercise still worth points, searched from NumEx and wrapping round (below 0 it
// starts at the last, past the last at the first); stored in NumEx. -1 when all are done.
int16_t SelectNumEx(std::array<ExLess1, kLess1Count>& series);
// Runs one series until it has nothing left or the user asks for the menu.
void ExerciseLess1(std::array<ExLess1, kLess1Count>& series, int16_t& total, int16_t& lost, int16_t& percentage);
// Both series back to 2 points an exercise, the six counters and NumEx to 0.
void ResetLess1();
// The explanation part of the lesson.
void Less1Present();
// The board with every square's name, until a key.
void ViewHelpLess1();
// How the square's name is read: the arrow up its file, then along its rank.
void DrawRipEsattaLess1(int16_t square);
