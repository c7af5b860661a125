// Lessons 7 (check to the king, defence from check) and 8 (checkmates): their exercise series
// and scores, which live for the whole run.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "texts/language.h"

// Lesson 7, first half: give check without losing material. Second half: get out of check.
// In every move exercise the first piece moves to the first answer square.
extern std::array<ExSeries, 5> ExSer7a;
extern std::array<ExSeries, 10> ExSer7b;
extern const std::array<const LangText*, 5> ExTitle7a, ExHelp7a;  // whose move it is, the help text
extern const std::array<const LangText*, 10> ExTitle7b, ExHelp7b;
extern int16_t ScoreTot7a, ScoreLost7a, ScorePerCent7a;
extern int16_t ScoreTot7b, ScoreLost7b, ScorePerCent7b;
// The three ways out of check, shown on the board.
void PresentL7();
// All fifteen entries back to 2 points, both scores 0.
void ResetL7();

// Lesson 8: mates in one, the white queen's mating square, more mates in one; one score for
// all three series.
extern std::array<ExSeries, 10> ExSer8a;
extern std::array<ExSeries, 6> ExSer8b;
extern std::array<ExSeries, 8> ExSer8c;
extern const std::array<const LangText*, 10> ExTitle8a, ExHelp8a;
extern const std::array<const LangText*, 6> ExHelp8b;
extern const std::array<const LangText*, 8> ExTitle8c, ExHelp8c;
extern int16_t ScoreTot8, ScoreLost8, ScorePerCent8;
// All twenty-four entries back to 2 points, the score 0.
void ResetL8();
