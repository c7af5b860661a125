// The play screen: the lesson screen on which a game against the engine runs. It reads the
// user's move or command (the board by mouse or cursor keys, the icons, the function keys,
// the play menu and the level dialog), turns the board, and draws pieces on it in the
// orientation of the game. It is the game driver's front end (engine/game_front.h, which
// says what each of its functions below does): PlayScreen() hands it over. Lesson 13's games
// and the exercise games of the lessons run on it.
//
// Squares: the engine's square q (16 x rank + file) is the view square (q / 16) * 8 + q % 16;
// with the board turned, view square s is drawn on board square 63 - s.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/game_driver.h"
#include "engine/game_front.h"
#include "platform/sound.h"
#include "texts/language.h"

extern uint8_t fadeInOnNextTurn;            // 1: the next user turn fades the palette in first
extern int16_t newGameRequested;            // 1: lesson 13 begins a new game (the engine's game is not its own)
extern uint8_t spaceBarPressed;             // 1 when PollSpaceBar has seen the space bar
extern char engineName[12];                 // the title of the play screen
extern std::string playerName;              // the child playing ("" for none: "White player")
extern const PlaySwitches* readerSwitches;  // the switches of the running ReadUserMove
extern uint8_t defaultLevel;                // the level of a new game; the level dialog sets it too

// The play screen as the game driver's front end.
GameFront& PlayScreen();

// --- Exercise games ---------------------------------------------------------------------

// What an exercise (lesson 12's mates) asks of its games: in place of the play menu the
// answer icon asks its question, which may begin the game again; the right arrow leaves the
// game; its end offers no new game. The rules are the exercise's own.
struct ExerciseRules {
    // The question: in::kYes begins the game again, in::kMenu is the menu request, anything
    // else goes on with the game.
    int16_t (*askRestart)();
    // Asked at each of the user's turns (not while the engine thinks about its own move)
    // with the plies played: true when the question is to come now.
    bool (*restartDue)(int16_t plies);
};
// How the user left an exercise game.
enum class ExerciseEnd : uint8_t {
    Played,   // it ended by itself or by a menu request
    Restart,  // the question was answered yes
    Skipped,  // the right arrow
};
extern const ExerciseRules* exerciseRules;  // the running exercise game's rules, nullptr for none
extern ExerciseEnd exerciseEnd;             // how the running or last exercise game was left

struct ExerciseResult {
    ExerciseEnd end;
    int16_t endCause;  // RunGame's answer
};
// Runs an exercise game with the options under the rules. The game replaces lesson 13's.
ExerciseResult PlayExerciseGame(const GameOptions& options, const ExerciseRules& rules);

// The view square of an engine square, and the board square it is drawn on.
constexpr int16_t EngineToViewSquare(int q) { return int16_t((q / 16) * 8 + q % 16); }
constexpr int16_t DrawnSquare(int16_t boardTurned, int16_t s) { return boardTurned ? int16_t(63 - s) : s; }
// A move text read on a turned board names the mirrored squares: "A" <-> "H", "1" <-> "8".
void MirrorMoveText(CommandText& text);

// --- Reading the user (the driver's calls, and what they use) ----------------------------

int16_t ReadUserMove(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches,
                     int16_t plies);
int16_t PollSpaceBar();  // 1 for the space bar
int16_t InputPending();  // 1 when there is something to read
int16_t AskPromotionType();
// A message box with the text in the language of the lessons.
void ShowPlayMessage(const LangText& text);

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

// --- The review of the game (game_review_screen.cpp) --------------------------------------

// Goes through the user's moves of the game with the user, the findings kept in games.pgn;
// the game position stands. True when the user asked for the menu meanwhile.
bool RunGameReview();

// --- The board ------------------------------------------------------------------------

void DrawPosition();
void ShowMoveMade(const ChessMove& move);
// The rest of a move whose piece has slid on the board already: castling's rook slides, the
// pawn taken en passant goes, a promoted pawn becomes its piece (of the mover's colour).
void CompleteMoveShown(const ChessMove& move, int16_t mover);
void ShowMoveTakenBack(const ChessMove& move);
void RotateBoard(int16_t boardTurned);
// The board side redrawn in the orientation given, with the pieces shown turned along.
void RotateBoardInBuffer(int16_t boardTurned);
// A slide at full speed between two view squares.
void SlidePlayPiece(int16_t boardTurned, int16_t from, int16_t to, Sound landing = Sound::move);
// Draws or takes off a piece on a view square; the board square is returned.
int16_t DrawPlayPieceInBuffer(int16_t boardTurned, int16_t code, int16_t sq);
int16_t DrawPlayPiece(int16_t boardTurned, int16_t code, int16_t sq);
int16_t ClearPlayPieceInBuffer(int16_t boardTurned, int16_t sq);
int16_t ClearPlayPiece(int16_t boardTurned, int16_t sq);

// --- Reports ----------------------------------------------------------------------------

void ShowSideToMove(int16_t side);
void ShowTurnMessage(int16_t engine);
void ClearTurnMessage();
void ShowLevel(int16_t level);
void ShowClock(int16_t color, double seconds);
void ShowMoveList(int16_t n, int16_t color, int p);
void ShowComment(GameComment kind, int16_t n);
void ClearComment();
void RewriteReports();
// The engine's name, centred on the line given.
void WriteTitle(int16_t line);
// Who plays which colour, on the lines of reports 1 and 2; color is the colour the engine plays.
void ShowPlayerColours(int16_t color);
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

