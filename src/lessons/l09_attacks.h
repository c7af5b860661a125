// Lesson 9, attacks: the exchange on a square attacked twice and defended once. Its series
// and score live for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// The eight capture-and-recapture exercises, the text on line 1 of each (whose move it is)
// and the help text of each.
// The series and its score, for the whole run.
struct Lesson9State {
    std::array<SeriesEntry, 8> series;
    Score score{};
};
extern Lesson9State lesson9;
extern const std::array<const LangText*, 8> kLesson9Titles;
extern const std::array<const LangText*, 8> kLesson9Helps;
void ResetLesson9();

// The next exercise still worth points from `start`, wrapping round; -1 when none is left.
int16_t NextOpenLesson9Exercise(std::span<const SeriesEntry> series, int16_t start);
// The exercise loop: -1 when no exercise is left, else the code of the menu request.
int16_t RunRecaptureSeries(std::span<SeriesEntry> series, Score& score, std::span<const LangText* const> helps,
                           std::span<const LangText* const> titles);
void PresentLesson9();

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson9Attacks();
std::vector<ProgressRecord> Lesson9Progress();
