// The game driver: one game between the user and the engine on the play screen, as a state
// machine of the user's turn, the execution of a command and the engine's turn (a library
// move or a search, playing it, then thinking on the user's time with the expected reply).
#pragma once
#include <array>
#include <cstdint>

#include "engine/game_front.h"

extern int16_t driverState;                  // 0 the user's turn, 1 execute the command, 2 the engine's turn, 3 end
extern int16_t engineTurnStep;               // the engine's turn: 0 find a move, 1 play it, 2 think on the user's time
extern int16_t boardTurned;                  // 1 when the board is shown from Black's side
extern int16_t exerciseGame;                 // 1 in an exercise game: mate and draws end it
extern int16_t engineInLibrary;              // 1 while the engine's last move came from the opening library
extern const PlaySwitches* commandSwitches;  // the switches of the running game (all allowed at rest)
extern const PlayReportLines* reportLines;   // the report lines of the running game (none at rest)

// The back rank a..h of the initial position.
constexpr std::array<int16_t, 8> kBackRankTypes = {3, 5, 4, 2, 1, 4, 5, 3};
// Board-view piece code to engine type and colour; engine colour x 7 + type to view code.
constexpr std::array<uint8_t, 14> kTypeOfViewCode = {0, 0, 1, 2, 4, 5, 3, 6, 1, 2, 4, 5, 3, 6};
constexpr std::array<uint8_t, 14> kColorOfViewCode = {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
constexpr std::array<uint8_t, 14> kViewCodeOfPiece = {0, 8, 9, 12, 10, 11, 13, 0, 2, 3, 6, 4, 5, 7};

// The side a new game's board is shown from.
enum class BoardSide : uint8_t {
    AsLeft,  // as the last game left it
    White,
    Black,
};

// What a game is run with.
struct GameOptions {
    // true sets a game up from position with the side to move, the level and the board side;
    // false goes on with the game as it was left.
    bool newGame = true;
    uint8_t level = 2;
    int16_t sideToMove = white;
    BoardSide boardSide = BoardSide::AsLeft;
    std::array<int8_t, 64> position{};  // board-view codes by view square a1..h8, -1 empty
    PlaySwitches switches{};            // every command allowed
    PlayReportLines reportLines{};      // nothing shown
    bool exerciseGame = false;          // mate and the draws end the game
};

// Runs a game on the front end until the user asks for the menu or an exercise game ends;
// returns endCause. The front end stays in place for the calls that follow (SetGameFront).
int16_t RunGame(GameFront& front, const GameOptions& options);

// A new game from the initial position (drawn when draw is 1).
void StartNewGame(int16_t draw);
// Checks a position just placed on the board and makes it the game: 1 when each side has
// one king and at most 16 pieces, no pawn stands on the first or last rank and the side not
// to move is not in check.
int16_t AcceptPlacedPosition();
// Drops the moves taken back, so the last move played is in slot -1 again.
void DropTakenBackMoves();
// The hint: the library's move or a one-iteration search, kept in hintLine.
void ComputeHint();
