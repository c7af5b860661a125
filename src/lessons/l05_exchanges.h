// Lessons 5 and 6 (advantageous exchanges, defence): their exercise series, scores and the
// routines the two scripts share. The series and scores live for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"

// ---- Lesson 5 ----

// 5.a: is the capture open to the framed piece (the first) favourable? The answer is yes
// when the exercise has an answer square (the square of that capture), no when it has none.
extern std::array<ExSeries, 5> ExSer5a;
extern const std::array<const LangText*, 5> ExTitle5a;  // the framed piece's name on line 1
extern const std::array<const LangText*, 5> ExExpl5a;   // the explanation the answer shows
extern int16_t ScoreTot5a, ScoreLost5a, ScorePerCent5a;

// 5.b: move the first piece so that it attacks an undefended enemy piece without standing
// en prise; every answer square is a right destination.
extern std::array<ExSeries, 8> ExSer5b;
extern const std::array<const LangText*, 8> ExTitle5b;  // whose move it is
extern int16_t ScoreTot5b, ScoreLost5b, ScorePerCent5b;

// Both series and their counters back to the start.
void ResetL5();

// The next exercise still worth points from `start`, wrapping round; -1 when none.
int16_t SelNumR5(std::span<const ExSeries> series, int16_t start);

// The demonstration: a capture that pays and one that does not.
void PresentL5();
// One attempt at a yes/no exercise and at a move exercise: 64 right, 100 wrong, 65..68 the
// icons, 110 a menu request.
int16_t MakeExL5(ExSeries& entry);
int16_t MakeExL52(ExSeries& entry);
// The loops of the two series: -1 once no exercise is left, 110 on a menu request.
int16_t ExerR5(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage);
int16_t ExerR52(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage);

// The help of each move exercise: its squares marked and/or its text, until a key. They
// return the key's code.
int16_t fHelp1();
int16_t fHelp2();
int16_t fHelp3();
int16_t fHelp4();
int16_t fHelp5();
int16_t fHelp6();
int16_t fHelp7();
int16_t fHelp8();
extern const std::array<int16_t (*)(), 8> funHelp;

// ---- Lesson 6 ----

// 6.a: defend the threatened piece by moving another; 6.b: defend by capturing, moving or
// guarding. The first piece moves to the first answer square.
extern std::array<ExSeries, 8> ExSer6a;
extern const std::array<const LangText*, 8> ExTitle6a, ExHelp6a;
extern int16_t ScoreTot6a, ScoreLost6a, ScorePerCent6a;
extern std::array<ExSeries, 6> ExSer6b;
extern const std::array<const LangText*, 6> ExTitle6b, ExHelp6b;
extern int16_t ScoreTot6b, ScoreLost6b, ScorePerCent6b;

void ResetL6();

// ---- Both ----

