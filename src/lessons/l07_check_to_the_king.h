// Lesson 7, check to the king and defence from check: its two exercise series and their
// scores, which live for the whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// First half: give check without losing material. Second half: get out of check.
// In every move exercise the first piece moves to the first answer square.
// The two series and their scores, for the whole run.
struct Lesson7State {
    std::array<SeriesEntry, 5> first;
    std::array<SeriesEntry, 10> second;
    Score firstScore{}, secondScore{};
};
extern Lesson7State lesson7;
extern const std::array<const LangText*, 5> kLesson7FirstTitles, kLesson7FirstHelps;  // whose move it is, the help text
extern const std::array<const LangText*, 10> kLesson7SecondTitles, kLesson7SecondHelps;
// The three ways out of check, shown on the board.
void PresentLesson7();
// All fifteen entries back to 2 points, both scores 0.
void ResetLesson7();

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson7CheckToTheKing();
std::vector<ProgressRecord> Lesson7Progress();
