// Lesson 4 (check, castling, checkmate): its exercise series, scores and the helpers its
// three scripts share. The series and scores live for the whole run.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "lessons/framework/exercises.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

// 4.a: show the square from which the framed piece (the first) checks the king (the second);
// the answers are every such square.
// 4.a's series and its score, for the whole run.
struct Lesson4aState {
    std::array<SeriesEntry, 10> series;
    Score score{};
};
extern Lesson4aState lesson4a;
extern const std::array<const LangText*, 10> kLesson4aTitles;  // the piece's name on line 1
void ResetLesson4a();

// 4.b: the three castling exercises.
extern const std::array<ExercisePiece, 6> kBlackMayNotCastlePieces;  // may Black castle? no: g8 is attacked
extern const std::array<ExercisePiece, 6> kBlackMayCastlePieces;     // may Black castle? yes
extern const std::array<ExercisePiece, 5> kWhiteCastlesLongPieces;   // White castles long: king to c1, rook to d1

// 4.c: mate in one; the first piece mates by moving to the first answer square.
// 4.c's series and its score, for the whole run.
struct Lesson4cState {
    std::array<SeriesEntry, 10> series;
    Score score{};
};
extern Lesson4cState lesson4c;
extern Exercise lesson4cExample;                               // the example shown as help
extern const std::array<const LangText*, 10> kLesson4cTitles;  // whose move it is
void ResetLesson4c();

// The squares that show the line of a check from `sq` (holding `piece`) to the king: for a
// knight the two squares of its long leg towards the king, otherwise every square strictly
// between them in increasing order; the king's square last.
std::vector<int16_t> CheckLine(int16_t sq, int16_t king, int16_t piece);
// Plays the checking move and flashes its line; with hold the line stays marked until a key.
void PlayCheckAndFlashItsLine(int16_t from, int16_t to, int16_t king, bool hold);

// The menu lines' entry points, and what the progress file keeps of 4.a and 4.c (4.b keeps
// nothing).
void RunLesson4aCheck();
void RunLesson4bCastling();
void RunLesson4cCheckmate();
std::vector<ProgressRecord> Lesson4aProgress();
std::vector<ProgressRecord> Lesson4cProgress();
