// Lesson 1 (the chessboard): its two series of square names to type, their scores and the
// shared exercise index. They live for the whole run, so a lesson left midway continues at
// the next visit; only the end of the second series resets them.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "lessons/framework/progress_records.h"

// One exercise: the marked square and its name in capitals.
struct SquareNameExercise {
    int16_t square;
    char name[2];  // no terminating zero
};

inline constexpr int16_t kLesson1SeriesLength = 5;  // exercises a series

// The squares of each series.
extern const std::array<SquareNameExercise, kLesson1SeriesLength> kLesson1FirstSquares, kLesson1SecondSquares;
// What the lesson keeps for the whole run: both series, their scores, the current exercise.
struct Lesson1State {
    std::array<SeriesEntry, kLesson1SeriesLength> first, second;
    Score firstScore{}, secondScore{};
    int16_t current = 0;  // the exercise of whichever series runs; -1 when none is left
};
extern Lesson1State lesson1;

// The next exercise still worth points, searched from lesson1.current and wrapping round (below 0 it
// starts at the last, past the last at the first); stored in lesson1.current. -1 when all are done.
int16_t SelectNextLesson1Exercise(std::span<const SeriesEntry> series);
// Runs one series until it has nothing left or the user asks for the menu.
void RunLesson1Series(std::span<SeriesEntry> series, std::span<const SquareNameExercise> squares, Score& score);
// Both series back to 2 points an exercise, both scores and lesson1.current to 0.
void ResetLesson1();
// The explanation part of the lesson.
void PresentLesson1();
// The board with every square's name, until a key.
void ShowNamedBoardHelp();
// How the square's name is read: the arrow up its file, then along its rank.
void ShowSquareNameAnswer(int16_t square);

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson1Chessboard();
std::vector<ProgressRecord> Lesson1Progress();
