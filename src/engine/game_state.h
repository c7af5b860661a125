// The game level: the side to move, the playing level and its time budget, the game moves
// made, taken back and kept in the history, the game clocks, the hint and the end of the game.
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/clock.h"

extern int16_t pliesPlayed;     // half-moves made in the game
extern int16_t gameSideToMove;  // the side to move in the game
extern int16_t playingLevel;    // playing level 0..9
extern uint8_t maxIterations;   // deepest iteration of a search in play

// Seconds per move, and the largest random bonus (exclusive) of a root move, per level.
constexpr std::array<double, 10> kAverageMoveSeconds = {2, 3, 4, 8, 17, 25, 50, 180, 300, 900};
constexpr std::array<uint8_t, 10> kLevelRandomBonus = {20, 10, 0, 0, 0, 0, 0, 0, 0, 0};

extern double averageMoveSeconds;                    // seconds per move of the level
extern std::array<ChessClock, 2> gameClocks;         // the game clocks of White and Black
extern int16_t gameClockRunning;                     // 1 while a game clock runs
extern int16_t runningClockColor;                    // whose clock runs
extern ChessMove userMove;                           // the user's last legal move
extern std::array<ChessMove, kMaxPly + 1> hintLine;  // entry 0: the move expected from the user
extern int16_t hintValue;                            // the engine's value of its last move
extern uint8_t gameEnded;                            // 1 after checkmate or stalemate
// 1 checkmate, 2 stalemate, 3 threefold repetition, 5 fifty-move rule; kept from the last
// game that ended.
extern uint8_t endCause;
inline constexpr char kPieceLetters[8] = " KQRBNP";

// Makes a game move at slot depth + 1 and hands the turn over.
void MakeMove(const ChessMove& move);
// Takes the move of slot depth back.
void TakeBackMove(const ChessMove& move);
// After a MakeMove at depth 0: the history moves down one slot, so the new move lands in
// slot -1; the oldest falls out (and is remembered for castling rights).
void ShiftHistory();

void ClearHint();
// Both game clocks back to 0, none running.
void ResetGameClocks();
// Stops the running game clock and shows its time.
void StopGameClock();
// Starts the clock of the colour (stopping the other).
void StartGameClock(int16_t color);

// 1 when the move, not yet made, would leave player's king attacked.
bool LeavesKingInCheck(const ChessMove& move);
// Plays a game move with all its reports: the move list, the board, the end of the game or
// a check, the clocks. The user chooses the piece of a queen promotion on the user's turn.
void EnterMove(ChessMove& move);
// Enters userMove as the next game move (slot depth + 1).
void EnterUserMove();
// Looks at the position after a game move and reports the end of the game, a mate announced
// or a check.
void CommentOnPosition();
// 1 when the side to move is checkmated, 2 when it is stalemated, 0 when it can move; the
// position and the history are left as they are.
int16_t MateOrStalemate();
// Shows the first move of the line forth and back on the board; nothing for an empty line.
void ShowHint(const std::array<ChessMove, kMaxPly + 1>& line);
// Switches the search to thinking about the engine's own move: its clock restarts and
// wantedSeconds is the level's budget for this move.
void StartThinkingOwnMove();
// The budget in seconds for the move: the level's average time over the moves to the next
// multiple of 20 (at least 40), less the time used; stretched in the first 40 moves.
double MoveTimeBudget(int16_t moves, double average, double used);
