// Lesson 6, defence: its two exercise series and their scores, which live for the whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// 6.a: defend the threatened piece by moving another; 6.b: defend by capturing, moving or
// guarding. The first piece moves to the first answer square.
// The two series and their scores, for the whole run.
struct Lesson6State {
    std::array<SeriesEntry, 8> first;
    std::array<SeriesEntry, 6> second;
    Score firstScore{}, secondScore{};
};
extern Lesson6State lesson6;
extern const std::array<const LangText*, 8> kLesson6FirstTitles, kLesson6FirstHelps;
extern const std::array<const LangText*, 6> kLesson6SecondTitles, kLesson6SecondHelps;

void ResetLesson6();

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson6Defence();
std::vector<ProgressRecord> Lesson6Progress();
