// The play screen: the lesson screen on which a game against the engine runs. It reads the
// user's move or command (the board by mouse or cursor keys, the icons, the function keys,
// the play menu and the level dialog), turns the board, and draws pieces on it in the
// orientation of the game. What the game driver calls is declared in engine/playio.h; this
// header holds the rest, for lessons 12 and 13 and for the tests.
//
// Squares: the engine's square q (16 x rank + file) is the view square (q / 16) * 8 + q % 16;
// with the board turned, view square s is drawn on board square 63 - s.
#pragma once
#include <array>
#include <cstdint>

#include "engine/playio.h"

extern uint8_t fadeInOnNextTurn;     // 1: the next user turn fades the palette in first
extern int16_t lesson12State;          // lesson 12: 0 off, 1 a game runs, 120 restart asked, 66 skipped
extern int16_t newGameRequested;         // what lessons 12 and 13 hand RunGame as newgame
extern uint8_t spaceBarPressed;     // 1 when PollSpaceBar has seen the space bar
extern char engineName[12];     // the title of the play screen
extern int16_t restartQuestionPly;          // lesson 12: plies after which the restart question comes
extern const PlaySwitches* readerSwitches;  // the switches of the running ReadUserMove
extern uint8_t defaultLevel;        // the level of a new game; the level dialog sets it too

// The view square of an engine square, and the board square it is drawn on.
constexpr int16_t EngineToViewSquare(int q) { return int16_t((q / 16) * 8 + q % 16); }
constexpr int16_t DrawnSquare(int16_t boardTurned, int16_t s) { return boardTurned ? int16_t(63 - s) : s; }
// A move text read on a turned board names the mirrored squares: "A" <-> "H", "1" <-> "8".
void MirrorMoveText(CommandText& text);
// 1 while the board on the screen is drawn from Black's side (scripts follow it); the play
// screen's lessons set it back to 0 when they leave.
extern int16_t boardShownTurned;

// The square and command reader of the play screen: a board square 0..63 (as drawn), or an
// input code of ReadUserMove.
int16_t ReadSquareOrCommand(int16_t& level);
// The menu of function keys over the panel: the code of the command chosen, -1 for Esc.
int16_t RunKeyMenu(int16_t& level);
int16_t ReadMenuKey(int16_t& level);
// The level dialog: a digit sets the level (and defaultLevel); Esc, Enter or "@" closes it.
void RunLevelDialog(int16_t& level);
// The piece a pawn of the colour becomes, as a board-view code.
int16_t ChoosePromotionCode(int16_t colour);

// The board side redrawn in the orientation given, with the pieces shown turned along.
void RotateBoardInBuffer(int16_t boardTurned);
// A slide at full speed between two view squares.
void SlidePlayPiece(int16_t boardTurned, int16_t from, int16_t to);
// Draws or takes off a piece on a view square; the board square is returned.
int16_t DrawPlayPieceInBuffer(int16_t boardTurned, int16_t code, int16_t sq);
int16_t DrawPlayPiece(int16_t boardTurned, int16_t code, int16_t sq);
int16_t ClearPlayPieceInBuffer(int16_t boardTurned, int16_t sq);
int16_t ClearPlayPiece(int16_t boardTurned, int16_t sq);

// ---- Reports ----
// The clock line: label at x = 9, value at x = 54.
void DrawClockLine(int16_t line, const char* label, const char* value);
// One move as the list shows it ("E2E4", "00  ", "000 "); four blanks for no move or a ply
// before the game.
void FormatListMove(char field[5], const ChessMove& move, int ply);
// One move-list line: the number at x = 9, White's move at 34, Black's at 69; a blank number
// leaves the line empty.
void DrawMoveListLine(int16_t line, const char* number, const char* white, const char* black);
// After a move made on the engine's board (player is the side to move): the side-to-move
// and waiting lines name the party whose turn it is now, before the driver's own reports.
void ShowTurnAfterMove();
// Blinks the text four times in colour 6 on the line.
void BlinkWarning(int16_t line, const char* text);

// Lesson 12's restart question: 120 yes, 130 no, 110 menu request.
int16_t AskLesson12Restart();
