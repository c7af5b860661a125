// The lesson registry: one table, one entry a line of the lesson menu, in menu order (the
// left column from the top, then the right). Everything that lists the lessons reads it:
// the menu (its lines, their numbers and titles, which of them can be chosen), the shell's
// dispatch, the progress file (what each lesson keeps between runs, under its key), and the
// registry's test, which holds each line's texts against the translation files' checks and
// the README's list of lessons against the table.
//
// Adding a lesson: its own files (src/lessons/lNN_topic.h/.cpp, its texts, a headless script)
// and one line in the table of registry.cpp. Nothing else names the lessons or counts them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/framework/progress_records.h"
#include "texts/language.h"

struct LessonEntry {
    // The lesson's word in the progress file ("l4a"). It never changes once released: a file
    // finds the lesson's records by it. Empty for a line that keeps nothing.
    std::string_view key;
    const char* number;     // the menu's number in front of the title: "4.a"
    const LangText* title;  // the menu line's title, five languages
    void (*run)();          // the entry point; nullptr on a line that cannot be chosen
    // What the progress file keeps of the lesson: its records, in file order (series, scores,
    // numbers; see progress_records.h). nullptr when it keeps nothing between runs.
    std::vector<ProgressRecord> (*progress)();
    void (*reset)();  // the lesson's kept state back to the start of a run; nullptr with no progress
    // The text tables the lesson shows (two lessons may share one list).
    std::span<const LangText* const> texts;
};

// The table, in menu order; its size is the number of menu lines.
std::span<const LessonEntry> Lessons();
// The menu line's entry, or nullptr for a line outside the table.
const LessonEntry* LessonAt(int16_t line);
// True when the line exists and has an entry point.
bool MenuLineChoosable(int16_t line);

// The progress file's table: one ProgressLesson for each entry that keeps something, in
// menu order, built on first use.
const std::vector<ProgressLesson>& ProgressTable();

// The README's list of lessons as the registry gives it: one line a lesson that can be
// chosen, "| number | English title |".
std::string LessonListForReadme();
