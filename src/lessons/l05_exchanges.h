// Lesson 5, advantageous exchanges: its two exercise series and their scores, which live
// for the whole run, and the routines of its script.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// 5.a: is the capture open to the framed piece (the first) favourable? The answer is yes
// when the exercise has an answer square (the square of that capture), no when it has none.
// The two series and their scores, for the whole run.
struct Lesson5State {
    std::array<SeriesEntry, 5> first;
    std::array<SeriesEntry, 8> second;
    Score firstScore{}, secondScore{};
};
extern Lesson5State lesson5;
extern const std::array<const LangText*, 5> kLesson5FirstTitles;        // the framed piece's name on line 1
extern const std::array<const LangText*, 5> kLesson5FirstExplanations;  // the explanation the answer shows

// 5.b: move the first piece so that it attacks an undefended enemy piece without standing
// en prise; every answer square is a right destination.
extern const std::array<const LangText*, 8> kLesson5SecondTitles;  // whose move it is

// Both series and their counters back to the start.
void ResetLesson5();

// The next exercise still worth points from `start`, wrapping round; -1 when none.
int16_t NextOpenLesson5Exercise(std::span<const SeriesEntry> series, int16_t start);

// The demonstration: a capture that pays and one that does not.
void PresentLesson5();
// One attempt at a yes/no exercise: 64 right, 100 wrong, 65..68 the icons, 110 a menu
// request. (A move exercise of 5.b is AttemptMoveExercise with any answer square.)
int16_t AttemptFavourableCaptureQuestion(SeriesEntry& entry);
// The loops of the two series: -1 once no exercise is left, 110 on a menu request.
int16_t RunLesson5FirstSeries(std::span<SeriesEntry> series, Score& score);
int16_t RunLesson5SecondSeries(std::span<SeriesEntry> series, Score& score);

// The help of each move exercise: its squares marked and/or its text, until a key. They
// return the key's code.
int16_t ShowLesson5SecondHelp1();
int16_t ShowLesson5SecondHelp2();
int16_t ShowLesson5SecondHelp3();
int16_t ShowLesson5SecondHelp4();
int16_t ShowLesson5SecondHelp5();
int16_t ShowLesson5SecondHelp6();
int16_t ShowLesson5SecondHelp7();
int16_t ShowLesson5SecondHelp8();
extern const std::array<int16_t (*)(), 8> kLesson5SecondHelps;

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson5Exchanges();
std::vector<ProgressRecord> Lesson5Progress();
