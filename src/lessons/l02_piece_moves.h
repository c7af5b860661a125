// Lessons 2b-2g, how each piece moves: one script run on six records, one per kind of piece.
// A record holds what the lessons differ in: the presentation set and texts, the
// demonstration, the two series of mark-every-square exercises with their counters, and the
// help entry (the piece alone on d4 with all its squares marked). The series and counters live
// for the whole run, so a lesson left midway continues at the next visit.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "lessons/framework/exercises.h"
#include "lessons/framework/series.h"
#include "texts/language.h"
#include "lessons/framework/progress_records.h"

struct PieceLesson {
    const char* set;           // the piece's presentation set
    const LangText* name;      // on the presentation screen and over the exercises
    const LangText* label;     // "LESSON 2.b" ...
    const LangText* title;     // under the label
    void (*demo)();            // the piece sliding over the board
    std::span<SeriesEntry> first, second;
    Score* firstScore;
    Score* secondScore;
    SeriesEntry* help;
    void (*reset)();  // both series and their scores back to the start
};

extern const PieceLesson kKingLesson, kRookLesson, kBishopLesson, kQueenLesson, kKnightLesson, kPawnLesson;
// The six in menu order (king, rook, bishop, queen, knight, pawn).
extern const std::array<const PieceLesson*, 6> kPieceLessons;

// The help entries: the white piece on d4 and every square it reaches.
extern SeriesEntry kingHelp, rookHelp, bishopHelp, queenHelp, knightHelp, pawnHelp;

void ResetKingLesson();
void ResetRookLesson();
void ResetBishopLesson();
void ResetQueenLesson();
void ResetKnightLesson();
void ResetPawnLesson();

// The menu lines' entry points, and what the progress file keeps of each: the piece's two
// series and their scores.
void RunLesson2bKing();
void RunLesson2cRook();
void RunLesson2dBishop();
void RunLesson2eQueen();
void RunLesson2fKnight();
void RunLesson2gPawn();
std::vector<ProgressRecord> KingLessonProgress();
std::vector<ProgressRecord> RookLessonProgress();
std::vector<ProgressRecord> BishopLessonProgress();
std::vector<ProgressRecord> QueenLessonProgress();
std::vector<ProgressRecord> KnightLessonProgress();
std::vector<ProgressRecord> PawnLessonProgress();
