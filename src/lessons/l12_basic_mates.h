// Lesson 12, the elementary checkmates: king and two rooks, then king and rook, against the
// lone king. Each half shows the manoeuvre and then lets the user carry it out on the play
// screen against the engine, which defends the black king. Its data are here for the tests.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "engine/game_front.h"
#include "lessons/framework/exercises.h"
#include "texts/language.h"

// One step of a demonstration: the text on the panel, then the move slid on the board.
struct DemoStep {
    const LangText* text;
    SquareName from, to;
};

// A demonstration: the position, its steps (White and Black alternating, White first) and
// the mate that ends it.
struct MateDemo {
    const LangText* title;  // the first screen's text
    std::span<const ExercisePiece> pieces;
    std::span<const DemoStep> steps;
    SquareName mateFrom, mateTo;
};
extern const MateDemo kTwoRooksMateDemo, kRookMateDemo;

// An exercise game: the start position (White to move; the user plays White) and the ply
// count after which the user is first offered a restart, then after twice as many, and so on.
struct MateExercise {
    std::array<int8_t, 64> board;  // board-view codes by square a1..h8, -1 empty
    int16_t maxPly;
};
extern const MateExercise kTwoRooksMateExercise, kRookMateExercise;

// What the game driver is given in both exercises: every command but the move disabled; only
// the two player lines (6 and 7), the side to move (8) and the waiting message (10) shown.
extern const PlaySwitches kMateExerciseInput;
extern const PlayReportLines kMateExerciseOutput;

// The demonstrations of the two mates (left at once on the right arrow or a menu request).
void PresentTwoRooksMate();
void PresentRookMate();
// The exercise games, restarted from their position as often as the user asks; 110 after a
// menu request, 66 after a skip, otherwise the game's end cause (1 checkmate).
int16_t PlayTwoRooksMateExercise();
int16_t PlayRookMateExercise();

// The restart question, on the answer icon and when a game runs long: 120 yes, 130 no, 110
// menu request.
int16_t AskLesson12Restart();
// Plies after which the restart question comes next; each game starts with its exercise's.
extern int16_t restartQuestionPly;
// At the user's turn with the plies played: true, and the next question twice as far, once
// the game has run past restartQuestionPly.
bool Lesson12RestartDue(int16_t plies);

// The menu line's entry point; the lesson keeps nothing between visits.
void RunLesson12BasicMates();
