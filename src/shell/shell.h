// The program's start-up, the menu loop that runs the lessons, and the way out.
#pragma once
#include <cstdint>
#include <string>

extern int16_t chosenMenuLine;   // the menu line, an index of the lesson registry
extern int16_t lastRunMenuLine;  // the line of the last lesson run, which the menu's mark follows

// What main() found: the first child's progress file and games file, the child named by
// --player ("" for none: the screen asks when several learn here), --fresh and --mute.
void ShellSetUp(const std::string& progressPath, const std::string& gamesPath, const std::string& player, bool fresh,
                bool muted);
// The child learning in this run ("" the first child).
extern std::string currentChild;

// The program: start-up, then the menu loop. Never returns.
[[noreturn]] void PawnMain();
// The handler of ExitProgram (platform/program_exit.h) that main() installs. Code 0 asks
// the quit question: 0 back when the user declines, otherwise the progress is kept, a game
// running is written to games.pgn, the credits show and the program ends with status 0.
// Any other code: the progress kept, back to the text screen, the message for the code,
// that status.
int16_t ShellExit(int16_t code);
void ReleaseScreenAndFont();
// After a lesson: black buffer, palette faded out, set unloaded.
void CloseLessonScreen();
