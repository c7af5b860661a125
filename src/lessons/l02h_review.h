// Lesson 2h (review of the piece lessons): one series of ten mark exercises, each with a
// worked example as help, graded in words at the end. The series and its score live for the
// whole run, until the grading resets them.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// Mark every square the lit piece (the first) can reach, captures included.
// The series and its score, for the whole run.
struct Lesson2hState {
    std::array<SeriesEntry, 10> series;
    Score score{};
};
extern Lesson2hState lesson2h;
// For each exercise, the same kind of white piece alone on d4 with all its squares marked.
extern std::array<SeriesEntry, 10> lesson2hExamples;
extern const std::array<const LangText*, 10> kLesson2hTitles;  // the piece's name on line 1

// A pawn that reaches the last rank when its exercise is answered right: it slides there and
// the user chooses the piece it becomes.
struct ReviewPromotion {
    int16_t exercise;  // index in lesson2h.series
    SquareName from, to;
};
extern const std::array<ReviewPromotion, 2> kLesson2hPromotions;

// Values back to 2, found squares cleared, the counters 0.
void ResetLesson2h();
// Runs the open exercises of the series from the first; back when none is left or on a menu
// request.
void RunLesson2hSeries(std::span<SeriesEntry> series, Score& score);

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson2hReview();
std::vector<ProgressRecord> Lesson2hProgress();
