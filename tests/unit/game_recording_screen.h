// The game front end of the game's unit tests, in place of the play screen: the user's inputs
// come from a script (fixed or computed when the engine reads them), every report is recorded
// as a line of text, and the clock is virtual.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/game_front.h"

namespace playfront {

// The recording front end; reset() hands it to the game driver.
GameFront& Screen();

struct Input {
    int16_t code;      // what ReadUserMove answers
    std::string text;  // the move text for code 120 ("E2E4")
};

extern std::deque<Input> inputs;  // read in turn; when they run out, the menu request (110)
// Called when the engine reads and no input is queued before it: it may queue one.
extern std::function<void()> onRead;
// Called at every read, before it (to look at the game as the user sees it).
extern std::function<void()> eachRead;
extern int64_t pendingAfter;  // InputPending says yes at this many looks (the read gives 110 when nothing is queued)
extern int64_t stopAfter;     // PollSpaceBar sees the space bar at this look; -1 never
extern int16_t promotion;     // the user's piece for a promotion
extern uint64_t clockMs;      // what the clock answers
extern uint64_t msPerCall;    // it moves on this much at each call
extern std::vector<std::string> log;  // the reports, one a line ("comment 1 0", "msg Illegal move")

// Back to rest: no input, no stop, clock 0, empty log, the engine's files in a fresh
// temporary folder (no opening library unless a test sets one), this front end in place.
void reset();
// The number of log lines that begin with the text.
int count(std::string_view prefix);
// The log as one text, for failure messages.
std::string LogText();

}  // namespace playfront

// Board-view codes of the initial position by view square, for RunGame.
std::array<int8_t, 64> InitialViewBoard();
// Board-view codes of the position in the FEN's placement field.
std::array<int8_t, 64> ViewBoardFromFen(std::string_view fen);
// Lesson 13's tables (everything allowed) and its report lines.
extern const PlaySwitches kAllAllowed;
extern const PlayReportLines kLesson13Lines;
// A move in the play screen's text ("E2E4") from the engine's ("e2e4").
std::string ScreenMoveText(std::string_view move);
// The position as text: every square, the side to move, the castling rights, the legal moves.
std::string PositionText();
