// The report card: per lesson its state, best and last score and the day it was finished, and
// lesson 13's games by level; on screen from the menu, where a parent may also clear the
// child's progress, and as plain text for a terminal (--report). Both read lesson_record.h.
#pragma once
#include <string>

// The screen, until Enter, Esc or a click on its way back: the lessons, and on its second
// page (an arrow, or a click) the games. Delete (or a click on its line on the games page)
// asks whether to clear the child's progress.
void RunReportCard(const std::string& childName);
// The same as text, in the language kept (English when none): a heading, one line a lesson,
// the games' table.
std::string ReportText(const std::string& childName, int16_t language);
// A lesson's number as a child reads it: "2.d" as "2d", "1." as "1".
std::string LessonNumberText(int16_t line);
