// What the menu's marks and the report card show of each lesson: begun or finished, its best
// and last score, the day it was first finished; and the games of lesson 13 by level
// (play/games_pgn.h). The progress file keeps it (progress_file.h); the menu loop sets it
// when a lesson returns.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/framework/exercises.h"

enum class LessonState : uint8_t { NotStarted, Started, Finished };

struct LessonRecord {
    LessonState state = LessonState::NotStarted;
    int16_t best = -1, last = -1;  // percentages of the series that ended the lesson; -1 none yet
    int32_t finishedOn = 0;        // the day it was first finished, as 20260115; 0 not yet
    bool inferred = false;         // begun as a file without cards shows it: no card of its own yet
};
extern std::vector<LessonRecord> lessonRecords;  // by menu line, one a line of the registry

// The lesson's word in the progress file, the registry's ("l2bishop"); "" for a line without one.
std::string_view LessonKey(int16_t line);
// The menu line of a lesson's word, -1 for none.
int16_t LessonLineOfKey(std::string_view key);
// Whether the lesson ends with a score: it keeps series between runs (others are finished by
// going through them to the end).
bool LessonScored(int16_t line);
// The line of lesson 13, whose games are counted instead: it is never finished.
bool IsGamesLine(int16_t line);

// A visit of the lesson on `line` has ended: it was left through the menu request or not, and
// the series that ended it (if one did) scored. A lesson once finished stays finished.
void RecordLessonVisit(int16_t line, bool leftForMenu, const SeriesEnding& ending, int32_t today);

// One to three stars for a best score: three from 90, two from 60, one below.
int16_t StarsOf(int16_t percentage);
// The menu's mark for the line: 0 none, 3 begun, 4..6 one to three stars, 7 finished without a
// score (sprite numbers of the menu's set).
int16_t MarkSpriteOf(int16_t line);

// The progress file's lines of all this: "card KEY STATE BEST LAST DAY" for every lesson
// begun, "games LEVEL WON DRAWN LOST" for every level played.
std::vector<std::string> RecordLines();
// What a sound file's lines give, gathered before anything changes.
struct StagedRecords {
    std::vector<LessonRecord> lessons = std::vector<LessonRecord>(lessonRecords.size());
    std::array<std::array<int16_t, 3>, 10> games{};
    std::vector<bool> seenLessons = std::vector<bool>(lessonRecords.size(), false);
    std::array<bool, 10> seenLevels{};
};
// One line (its words) starting with "card" or "games" into `st`; false with the reason.
bool StageRecordLine(const std::vector<std::string_view>& words, StagedRecords& st, std::string& why);
// Sets lessonRecords and the game tally from a whole sound file.
void CommitRecords(const StagedRecords& st);
// Everything back to nothing begun (clearing a child's progress).
void ClearRecords();

// The date as the report shows it: 20260115 -> "15.01.2026"; "" for 0.
std::string DayText(int32_t day);
