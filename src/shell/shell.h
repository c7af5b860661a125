// The program's entry and exit, and the helpers through which every screen loads and
// reloads its sprite set.
#pragma once
#include <array>
#include <cstdint>
#include <string>

extern int16_t currentLanguage;       // 0 Italian, 1 English, 2 French, 3 German, 4 Spanish
extern int16_t chosenMenuLine;      // the menu line, 0..23
extern int16_t lastRunMenuLine;    // the line of the last lesson run, which the menu's mark follows
extern char lastScreenSetName[26];   // the set last loaded through LoadScreenSet
extern int16_t lastScreenSetPointerSprite;     // pointerSprite at that load

// The program: start-up, then the menu loop. Never returns.
[[noreturn]] void PawnMain();
// Code 0 asks the quit question: 0 back when the user declines, otherwise the credits and
// status 0. Any other code: back to the text screen, the message for the code, that status.
int16_t ExitProgram(int16_t code);
void ReleaseScreenAndFont();
// After a lesson: black buffer, palette faded out, set unloaded.
void CloseLessonScreen();
int16_t LoadScreenSet(const std::string& name);
void UnloadScreenSet();
int16_t ReloadLastScreenSet();
// The message myexit prints for a code.
std::string ExitMessage(int16_t code);

// Lesson entry points, by menu line (line 22 has none).
using LessonEntry = void (*)();
extern const std::array<LessonEntry, 24> kLessonByMenuLine;
