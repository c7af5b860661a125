// What of a lesson's state outlives a run, as records the progress file reads and writes.
// Each lesson lists its records in its own file (a function the registry names); the
// registry gathers them under the lessons' keys (lessons/registry.h).
//
// A record is one line of the progress file and one of two plain kinds:
//  - a series: each entry's points still to win and, for mark exercises, the answer squares
//    already found;
//  - numbers: small integers reached through pointers, each with its range (the three
//    counters of a score, a current exercise, the fields of a lesson's own records).
// A lesson's key and its record names never change once released, so that a file written
// before a lesson existed still loads (the lesson starts afresh) and a file written by a build
// with more lessons loads in one without them (their lines are kept). A key, a record name or
// a record's length that changes makes old files load as damaged: change them only together
// with the file's version (shell/progress_file.cpp).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "lessons/framework/exercises.h"

struct ProgressNumber {
    int16_t* at;
    int16_t lo, hi;  // the values the file may give it
};

struct ProgressRecord {
    std::string_view name;                // the record's word in the file, unique in its lesson
    std::span<SeriesEntry> series;        // a series; empty for numbers
    std::vector<ProgressNumber> numbers;  // numbers, in file order
};

struct ProgressLesson {
    std::string_view key;  // "l4a": the lesson's word in the file
    std::vector<ProgressRecord> records;
};

// Record makers for a lesson's list.
ProgressRecord SeriesOf(std::string_view name, std::span<SeriesEntry> series);
// A score's counters: total and lost 0..9999, the percentage 0..100.
ProgressRecord ScoreOf(std::string_view name, Score& score);
// Numbers that share one range.
ProgressRecord NumbersOf(std::string_view name, const std::vector<int16_t*>& at, int16_t lo, int16_t hi);
// The points of each entry of a series as numbers 0..2 (a series whose exercises are no
// Exercise records keeps them this way).
ProgressRecord PointsOf(std::string_view name, std::span<SeriesEntry> series);
