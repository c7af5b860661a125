// Lesson 2h (review of the piece lessons): one series of ten mark exercises, each with a
// worked example as help, graded in words at the end. The series and its score live for the
// whole run, until the grading resets them.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"

// Mark every square the lit piece (the first) can reach, captures included.
extern std::array<ExSeries, 10> ExSer1B;
// For each exercise, the same kind of white piece alone on d4 with all its squares marked.
extern std::array<ExSeries, 10> HelpFin;
extern const std::array<const LangText*, 10> ExTitleFin;  // the piece's name on line 1
extern int16_t ScoreTot1B, ScoreLost1B, ScorePerCent1B;

// A pawn that reaches the last rank when its exercise is answered right: it slides there and
// the user chooses the piece it becomes.
struct PromotionFin {
    int16_t exercise;  // index in ExSer1B
    ExSquare from, to;
};
extern const std::array<PromotionFin, 2> PromoFin;

// Values back to 2, found squares cleared, the counters 0.
void Reset2fin();
// Runs the open exercises of the series from the first; back when none is left or on a menu
// request.
void Exerl(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage);
