// Lessons 7 (check to the king, defence from check) and 8 (checkmates): their exercise series
// and scores, which live for the whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"

// Lesson 7, first half: give check without losing material. Second half: get out of check.
// In every move exercise the first piece moves to the first answer square.
extern std::array<SeriesEntry, 5> lesson7FirstSeries;
extern std::array<SeriesEntry, 10> lesson7SecondSeries;
extern const std::array<const LangText*, 5> kLesson7FirstTitles, kLesson7FirstHelps;  // whose move it is, the help text
extern const std::array<const LangText*, 10> kLesson7SecondTitles, kLesson7SecondHelps;
extern int16_t lesson7FirstTotal, lesson7FirstLost, lesson7FirstPercentage;
extern int16_t lesson7SecondTotal, lesson7SecondLost, lesson7SecondPercentage;
// The three ways out of check, shown on the board.
void PresentLesson7();
// All fifteen entries back to 2 points, both scores 0.
void ResetLesson7();

// Lesson 8: mates in one, the white queen's mating square, more mates in one; one score for
// all three series.
extern std::array<SeriesEntry, 10> lesson8FirstSeries;
extern std::array<SeriesEntry, 6> lesson8SecondSeries;
extern std::array<SeriesEntry, 8> lesson8ThirdSeries;
extern const std::array<const LangText*, 10> kLesson8FirstTitles, kLesson8FirstHelps;
extern const std::array<const LangText*, 6> kLesson8SecondHelps;
extern const std::array<const LangText*, 8> kLesson8ThirdTitles, kLesson8ThirdHelps;
extern int16_t lesson8Total, lesson8Lost, lesson8Percentage;
// All twenty-four entries back to 2 points, the score 0.
void ResetLesson8();
