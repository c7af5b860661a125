// What of the lessons' state outlives a run: one entry a lesson in one table
// (lessons/progress_table.cpp), under a key that never changes, listing the lesson's records.
//
// A record is one line of the progress file and one of two plain kinds:
//  - a series: each entry's points still to win and, for mark exercises, the answer squares
//    already found;
//  - numbers: small integers reached through pointers, each with its range (the three
//    counters of a score, a current exercise, the fields of a lesson's own records).
// Adding a lesson is one entry in the table. Its key must be new and then stay as it is, so
// that a file written before the lesson existed still loads (the lesson starts afresh) and a
// file written by a build with more lessons loads in one without them (their lines are kept).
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

// The table, built on first use (after every lesson's state is initialised).
const std::vector<ProgressLesson>& ProgressTable();

// Record makers for the table's entries.
ProgressRecord SeriesOf(std::string_view name, std::span<SeriesEntry> series);
// A score's counters: total and lost 0..9999, the percentage 0..100.
ProgressRecord ScoreOf(std::string_view name, int16_t& total, int16_t& lost, int16_t& percentage);
// Numbers that share one range.
ProgressRecord NumbersOf(std::string_view name, const std::vector<int16_t*>& at, int16_t lo, int16_t hi);
