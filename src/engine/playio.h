// What the game driver and the game level need from the play screen: reading the user's move
// or command, the promotion choice, message boxes, and every report of a running game on the
// panel and the board. The play screen provides one body for each function below (the unit
// tests provide recording ones, the tools quiet ones); the linker picks them.
//
// The search's own front-end functions (report.h) are split: for the game, scankeys,
// waitkeys, CommandPending, searchtalk and printiteration are the engine's own
// (engine/gamehooks.cpp, pulled in with RunGame), so the play screen must NOT define them (a
// second definition fails to link); it defines enginems, the clock of every time the engine
// measures.
//
// What the reports read stands in the engine's globals: `boardTurned`, `commandSwitches`, `reportLines`,
// `exerciseGame` (engine/game_driver.h), `gameSideToMove`, `pliesPlayed`, `playingLevel`, `gameClocks` (engine/game_state.h),
// `pieceTable`, `player`, `opponent` and the history slots (engine/board.h; read a slot with
// `HistorySlotOrNoMove`, which answers zeromove outside the history). The texts are the tables of
// texts/game_message_texts.h, picked by `currentLanguage`. Before the first game the play screen points
// `libraryPath` (engine/opening_book.h) at the data folder's OPENING.LIB; "CHESS.SAV" stays in the
// working directory (`saveFilePath`, engine/saved_game.h).
//
// While the engine thinks, ReadUserMove is called only after PollSpaceBar or InputPending said
// there is something to read, and always with the game position on the engine's board.
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"
#include "texts/language.h"

// The pending command: a move text ("E2E4"), an option word or "Move"; zero-terminated.
using CommandText = std::array<char, 20>;
// The play screen's switches: entry k (1..9) non-zero disables command k; entry 0 unused.
using PlaySwitches = std::array<uint8_t, 10>;
// The panel line (1..13) of each report k (0..10), 0 when the report is not shown.
using PlayReportLines = std::array<uint8_t, 11>;

// --- Reading the user -------------------------------------------------------------------

// Waits (without spinning) for the user's move or command and returns its input code: 120
// with the move's two square names written into text ("E2E4" and a zero; mirrored to the
// engine's squares when turned), 64 OK (also at once when PollSpaceBar has seen the space bar), 65
// back, 66 forward, 67 hint, 110 menu request, F1 0x3B00 (confirmed), F2 0x3C00, F5 0x3F00
// (after the level dialog, which writes the new level through `level`), F7 0x4100, F8 0x4200
// (confirmed), 70 nothing. Commands whose switch is set do nothing. plies is `pliesPlayed`.
int16_t ReadUserMove(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches, int16_t plies);
// Reads a key without waiting while the engine thinks about its own move: 1 (and the play
// screen remembers it, so the next ReadUserMove answers 64 at once) when it was the space
// bar, else 0. Any other key is dropped.
int16_t PollSpaceBar();
// 1 when a key or a mouse-button press is waiting, without taking it and without waiting:
// while the engine thinks on the user's time it reads the user only when there is something
// to read.
int16_t InputPending();
// Asks which piece the pawn of `player` becomes (the board's promotion chooser) and returns
// the engine's type: queen 2, rook 3, bishop 4, knight 5.
int16_t AskPromotionType();
// A message box with text[currentLanguage] that waits for a key or a click (ShowMessageBox).
void ShowPlayMessage(const LangText& text);

// --- Panel reports (each on the line reportLines gives it; 0 = not shown) -------------------

// The engine's name, centred on the line given.
void WriteTitle(int16_t line);
// "White/Black Quarnelith" on the line of entry 1 and the user's colour on entry 2; color
// is the colour the engine plays.
void ShowPlayerColours(int16_t color);
// "White moves" or "Black moves" on the line of entry 8.
void ShowSideToMove(int16_t side);
// ShowPlayerColours for the engine's colour, then "Wait for my move" (engine 1) or "It's your
// move" (engine 0) on the line of entry 9 (and the next when it wraps). programcolor is the
// side to move.
void ShowTurnMessage(int16_t engine);
// Clears the two waiting lines.
void ClearTurnMessage();
// "Level %2d" on the line of entry 10.
void ShowLevel(int16_t level);
// The colour's clock, "%01d.%02d.%02d" of the whole seconds, on the line of entry 3 (White)
// or 4 (Black).
void ShowClock(int16_t color, double seconds);
// The two move-list lines (entries 5 and 6) after the game's ply n (0 = White's first move),
// whose move stands in history slot p (the pair before it in slots p - 3 .. p - 1).
void ShowMoveList(int16_t n, int16_t color, int p);
// Comment kind 1 checkmate, 2 draw, 3 mate in n (singular when n is 1), 5 fifty moves, 6
// threefold repetition: a message box that waits; 4 check: blinked on the comment line
// (entry 7), then left there; 8 load game, 9 save game, 10 game saved: on the comment line.
// Others: nothing.
void ShowComment(int16_t kind, int16_t n);
// Clears the comment line.
void ClearComment();

// --- The board ------------------------------------------------------------------------

// Draws the engine's position (piecetab) in the orientation `boardTurned`.
void DrawPosition();
// Shows a move just made or replayed (opponent moved it): slides it; en passant, promotion and
// castling as the board does them.
void ShowMoveMade(const ChessMove& move);
// Shows a move just taken back (player moved it), drawn at once without a slide.
void ShowMoveTakenBack(const ChessMove& move);
// Rewrites every panel report of a game: title, clocks, the cleared lines, the last move
// (history slot -1, ply moveno - 1), the level.
void RewriteReports();
// Redraws the board side in the orientation given, keeping the pieces shown.
void RotateBoard(int16_t boardTurned);
