// Lesson 6, defence: its two exercise series and their scores, which live for the whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// 6.a: defend the threatened piece by moving another; 6.b: defend by capturing, moving or
// guarding. The first piece moves to the first answer square.
extern std::array<SeriesEntry, 8> lesson6FirstSeries;
extern const std::array<const LangText*, 8> kLesson6FirstTitles, kLesson6FirstHelps;
extern int16_t lesson6FirstTotal, lesson6FirstLost, lesson6FirstPercentage;
extern std::array<SeriesEntry, 6> lesson6SecondSeries;
extern const std::array<const LangText*, 6> kLesson6SecondTitles, kLesson6SecondHelps;
extern int16_t lesson6SecondTotal, lesson6SecondLost, lesson6SecondPercentage;

void ResetLesson6();

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson6Defence();
std::vector<ProgressRecord> Lesson6Progress();
