// Lessons 9 and 10: the exchange on a square attacked twice and defended once, then the
// stalemate and the perpetual check. Lesson 9's series and score live for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "texts/language.h"

// The eight capture-and-recapture exercises, the text on line 1 of each (whose move it is)
// and the help text of each.
extern std::array<ExSeries, 8> ExSer9;
extern const std::array<const LangText*, 8> ExTitle9;
extern const std::array<const LangText*, 8> ExHelp9;
extern int16_t ScoreTot9, ScoreLost9, ScorePerCent9;
void ResetL9();

// The opening screen of lessons 9 and 10: the board set loaded, the two titles in colour 1
// and the palette faded in; returns the code of the wait that follows.
int16_t L9Opening(const LangText& title, const LangText& subtitle);
// The next exercise still worth points from `start`, wrapping round; -1 when none is left.
int16_t SelNumR9(std::span<const ExSeries> series, int16_t start);
// The answer of a capture exercise: on the position drawn afresh under "right", the first
// capture made by the attacker named first; the board and the panel put back after a key,
// whose code it returns.
int16_t ShowAnswer9(const ExSeries& e);
// The exercise loop: -1 when no exercise is left, else the code of the menu request.
int16_t ExerR9(std::span<ExSeries> series, int16_t& total, int16_t& lost, int16_t& percentage,
               std::span<const LangText* const> helps, std::span<const LangText* const> titles);
void PresentL9();
void PresentL10();
