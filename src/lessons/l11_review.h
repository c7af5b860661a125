// Lesson 11, review exercises: ten exercises of the earlier lessons' kinds, each a routine
// that draws its position and reads its answer, scored as one series. The points and the
// score live for the whole run; a visit that finds no exercise left starts a new series.
#pragma once
#include <array>
#include <cstdint>

#include "lessons/framework/exercises.h"
#include "lessons/framework/progress_records.h"

// One entry an exercise: the points still to be won and, where the exercise is a record,
// its data (a move or yes/no exercise, or the capture of exercise 9).
// The series and its score, for the whole run.
struct Lesson11State {
    std::array<SeriesEntry, 10> series;
    Score score{};
};
extern Lesson11State lesson11;

// The positions of the exercises that are no records: the en passant capture (Black then
// plays d7-d5) and the two castling questions.
extern const std::array<ExercisePiece, 8> kReviewEnPassantPieces;
extern const std::array<ExercisePiece, 11> kReviewKingSideCastlingPieces, kReviewQueenSideCastlingPieces;

// Every entry back to 2 points, the score 0.
void ResetLesson11();
// The percentage of the score, recomputed.
void UpdateLesson11Percentage();
// The first of the first `count` exercises still worth points from `start`, wrapping round
// (a start below 0 begins at the last, one past the end at the first); -1 when none is left.
int16_t NextOpenLesson11Exercise(int16_t start, int16_t count);

// The exercise loop: -1 when no exercise is left, else the code of the menu request.
int16_t RunLesson11Series();
// Runs exercise n (0..9); any other number gives 66.
int16_t RunReviewExercise(int16_t n);
int16_t RunReviewEnPassant();
int16_t RunReviewCheck();
int16_t RunReviewKingSideCastling();
int16_t RunReviewQueenSideCastling();
int16_t RunReviewFirstMate();
int16_t RunReviewFavourableCapture();
int16_t RunReviewFirstDefence();
int16_t RunReviewSecondMate();
int16_t RunReviewDoubleAttack();
int16_t RunReviewSecondDefence();

// Reads squares until one is clicked: the target makes the capture (the pawn slides there
// and the one it passed leaves) and gives 64, another square 100; 65, 66 and 110 are
// returned, other icons ignored.
int16_t AttemptEnPassantOnce(int16_t target, int16_t pawn, int16_t captured);
// The move exercise of the entry: 64 after the right move is played, 100 for a wrong one,
// 68 after the answer was shown, 65, 66 or 110; OK and help change nothing.
int16_t AttemptReviewMove(SeriesEntry& entry);
// The yes/no question whether the capture open to the lit first piece is favourable: yes is
// right when the exercise has an answer square, no when it has none. 64 or 100; 65, 66 or
// 110; other icons ignored.
int16_t AskWhetherCapturePays(const Exercise& ex);

// The menu line's entry point, and what the progress file keeps of the lesson.
void RunLesson11Review();
std::vector<ProgressRecord> Lesson11Progress();
