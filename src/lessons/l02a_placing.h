// Lesson 2a (placement of the pieces): its exercise records, series and scores. In each
// exercise the user puts a group of pieces on their starting squares one by one; the pieces
// already put stay put, also across visits, until the second series is done.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// One piece to place.
struct PlaceItem {
    int16_t piece;        // piece code
    int16_t placed = -1;  // -1 while it has to be placed, 1 once it stands on a right square
    int16_t square = 0;   // where it was put (0 while not placed)
};

// One exercise: the pieces to place, in the order they are asked.
struct PlacementExercise {
    std::span<PlaceItem> items;
    const LangText* title;
};

// The exercises: rooks, knights, bishops, king and queen, all the pieces; then bishops,
// knights, rooks, king and queen, pawns.
extern std::array<PlacementExercise, 5> lesson2aFirstExercises, lesson2aSecondExercises;
// The two series (the points still to win on each exercise) and their scores; the pieces
// already put stay in the exercises' items.
struct Lesson2aState {
    std::array<SeriesEntry, 5> first, second;
    Score firstScore{}, secondScore{};
};
extern Lesson2aState lesson2a;
// Every item of both series back to unplaced, every value to 2, both scores to 0.
void ResetLesson2a();

// 1 when the piece may be put on the square: it stands there in the starting position and no
// other piece of the exercise was put there already.
int16_t MayBePlacedOn(int16_t square, int16_t piece, const PlacementExercise& ex);
// One attempt: asks for the pieces still to place. 64 all placed, 100 a wrong square,
// 65/66/67 the arrows and help, 110 a menu request.
int16_t AttemptPlacement(PlacementExercise& ex);
// One series with its counters, from its heading to its last exercise or a menu request.
void RunLesson2aSeries(std::span<SeriesEntry> series, std::span<PlacementExercise> exercises, Score& score);

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson2aPlacement();
std::vector<ProgressRecord> Lesson2aProgress();
