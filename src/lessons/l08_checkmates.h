// Lesson 8, checkmates: its three exercise series and their one score, which live for the
// whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// Mates in one, the white queen's mating square, more mates in one; one score for all three
// series.
// The three series and their one score, for the whole run.
struct Lesson8State {
    std::array<SeriesEntry, 10> first;
    std::array<SeriesEntry, 6> second;
    std::array<SeriesEntry, 8> third;
    Score score{};
};
extern Lesson8State lesson8;
extern const std::array<const LangText*, 10> kLesson8FirstTitles, kLesson8FirstHelps;
extern const std::array<const LangText*, 6> kLesson8SecondHelps;
extern const std::array<const LangText*, 8> kLesson8ThirdTitles, kLesson8ThirdHelps;
// All twenty-four entries back to 2 points, the score 0.
void ResetLesson8();

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson8Checkmates();
std::vector<ProgressRecord> Lesson8Progress();
