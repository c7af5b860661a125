// The program's entry and exit, and the helpers through which every screen loads and
// reloads its sprite set.
#pragma once
#include <array>
#include <cstdint>
#include <string>

extern int16_t Lang;       // 0 Italian, 1 English, 2 French, 3 German, 4 Spanish
extern int16_t NLess;      // the menu line, 0..23
extern int16_t LastRun;    // the line of the last lesson run, which the menu's mark follows
extern char SprName[26];   // the set last loaded through MyLoadGraph
extern int16_t OldMsi;     // MSi at that load

// The program: start-up, then the menu loop. Never returns.
[[noreturn]] void PawnMain();
// Code 0 asks the quit question: 0 back when the user declines, otherwise the credits and
// status 0. Any other code: back to the text screen, the message for the code, that status.
int16_t myexit(int16_t code);
void _myexit();
// After a lesson: black buffer, palette faded out, set unloaded.
void ExitLess();
int16_t MyLoadGraph(const std::string& name);
void NUMyLoadGraph();
int16_t MyReload();
// The message myexit prints for a code.
std::string ExitMessage(int16_t code);

// Lesson entry points, by menu line (line 22 has none).
using LessonEntry = void (*)();
extern const std::array<LessonEntry, 24> LessonTable;
