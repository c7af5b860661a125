// Lesson 3 (capturing, en passant): the series of 3.a with its score, and the en passant
// exercise of 3.b, which the review lesson reuses. The series and score live for the
// whole run; 3.b keeps nothing between visits.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// 3.a: mark every enemy piece the lit piece (the first) can capture in one move; the answers
// are the squares of those pieces.
// 3.a's series and its score, for the whole run.
struct Lesson3aState {
    std::array<SeriesEntry, 10> series;
    Score score{};
};
extern Lesson3aState lesson3a;
extern const std::array<const LangText*, 10> kLesson3aTitles;  // the lit piece's name on line 1
// The help of each exercise: a white piece of the same kind alone on d4 with every square
// it reaches marked.
extern const std::array<const Exercise*, 10> kLesson3aExamples;
void ResetLesson3a();
// The exercise loop of 3.a: -1 when no exercise is left, 110 on a menu request.
int16_t RunLesson3aSeries(std::span<SeriesEntry> series, Score& score);

// 3.b: a pawn has just moved two squares past an enemy pawn, which shows where it lands
// when it captures en passant.
struct EnPassantExercise {
    SquareName removed;     // taken off the starting position
    int16_t pawn;           // the capturing pawn's code
    SquareName pawnSquare;  // where it is put
    SquareName from, to;    // the double step of the pawn that passes it
    SquareName target;      // the square passed over, where the capturing pawn lands
    const LangText* instruction;
};
extern const std::array<EnPassantExercise, 2> kLesson3bExercises;
// Wrong squares clicked in the exercises of 3.b since they started.
extern int16_t lesson3bWrongClicks;

void PresentLesson3b();
// Both exercises, alternating, until each is solved (64) or the menu is requested (110).
int16_t RunLesson3bExercises();
int16_t RunFirstEnPassantExercise();
int16_t RunSecondEnPassantExercise();
// Reads squares until the target: a wrong square is tried again (and counted in lesson3bWrongClicks);
// the answer icon shows the target for nothing. Returns 64 after the capture and a key,
// 65 or 66 for the arrows, 110 on a menu request.
int16_t AttemptEnPassantUntilRight(int16_t target, int16_t pawn, int16_t captured);

// The menu lines' entry points, and what the progress file keeps of 3.a (3.b keeps nothing).
void RunLesson3aCapturing();
void RunLesson3bEnPassant();
std::vector<ProgressRecord> Lesson3aProgress();
