// What the game driver and the game level need from the screen a game is played on: reading
// the user's move or command, the promotion choice, message boxes, and every report of a
// running game on the panel and the board. The play screen implements it and hands it to the
// game driver (RunGame, or SetGameFront for the calls outside a game); the unit tests hand a
// recording one. Until one is handed over the game has no user: every read is the menu
// request, nothing is shown.
//
// While a game front is in place, the search polls the user through it with the driver's own
// polling: the space bar while the engine thinks about its own move, any input while it
// thinks on the user's time, read only when there is something to read and then with the
// game position on the engine's board.
//
// What the reports read stands in the engine's globals: `boardTurned`, `commandSwitches`,
// `reportLines`, `exerciseGame` (engine/game_driver.h), `gameSideToMove`, `pliesPlayed`,
// `playingLevel`, `gameClocks` (engine/game_state.h), `pieceTable`, `player`, `opponent` and
// the history slots (engine/board.h; read a slot with `HistorySlotOrNoMove`, which answers
// kNoMove outside the history). The engine carries no text: its messages and comments are
// kinds, which the front end says in its own words. Before the first game the play screen
// points `libraryPath` (engine/opening_book.h) at the data folder's OPENING.LIB; "CHESS.SAV"
// stays in the working directory (`saveFilePath`, engine/saved_game.h).
#pragma once
#include <array>
#include <cstdint>

#include "engine/board.h"

// The pending command: a move text ("E2E4"), an option word or "Move"; zero-terminated.
using CommandText = std::array<char, 20>;
// The play screen's switches: entry k (1..9) non-zero disables command k; entry 0 unused.
using PlaySwitches = std::array<uint8_t, 10>;
// The panel line (1..13) of each report k (0..10), 0 when the report is not shown.
using PlayReportLines = std::array<uint8_t, 11>;

// The messages the engine shows in a box that waits.
enum class GameMessage : uint8_t {
    IllegalMove,    // the move text names no legal move
    YouAreInCheck,  // the move would leave the user's king in check
    WrongInput,     // neither a move nor a command
    WrongOption,    // a command with no meaning now
    MoveNotKnown,   // nothing to take back or to replay
    NotSaved,
    NotLoaded,
};

// The comments on a game; the numbers are the ones the game driver has always used.
enum class GameComment : int16_t {
    None = 0,
    Checkmate = 1,
    Stalemate = 2,
    MateIn = 3,  // a mate announced in n moves
    Check = 4,
    FiftyMoves = 5,
    Repetition = 6,  // threefold repetition
    Loading = 8,
    Saving = 9,
    Saved = 10,
};

class GameFront {
public:
    virtual ~GameFront() = default;

    // The clock of every time the engine measures while a game runs (see SearchFront::ClockMs).
    virtual uint64_t ClockMs();

    // --- Reading the user ---------------------------------------------------------------

    // Waits (without spinning) for the user's move or command and returns its input code: 120
    // with the move's two square names written into text ("E2E4" and a zero; mirrored to the
    // engine's squares when turned), 64 OK (also at once when PollSpaceBar has seen the space
    // bar), 65 back, 66 forward, 67 hint, 110 menu request, F1 0x3B00 (confirmed), F2 0x3C00,
    // F3 0x3D00 (the review), F5 0x3F00 (after the level dialog, which writes the new level
    // through `level`), F7 0x4100, F8 0x4200 (confirmed), 70 nothing. Commands whose switch is set do nothing.
    // plies is `pliesPlayed`. Without a user: the menu request.
    virtual int16_t ReadUserMove(int16_t boardTurned, CommandText& text, int16_t& level, const PlaySwitches& switches,
                                 int16_t plies);
    // Reads a key without waiting while the engine thinks about its own move: true (and the
    // next ReadUserMove answers 64 at once) when it was the space bar. Any other key is dropped.
    virtual bool PollSpaceBar() { return false; }
    // True when a key or a mouse-button press is waiting, without taking it and without
    // waiting: while the engine thinks on the user's time it reads the user only when there
    // is something to read.
    virtual bool InputPending() { return false; }
    // Asks which piece the pawn of `player` becomes and returns the engine's type: queen 2,
    // rook 3, bishop 4, knight 5.
    virtual int16_t AskPromotionType() { return queen; }
    // A message box that waits for a key or a click.
    virtual void ShowMessage(GameMessage) {}
    // Goes through the user's moves of the game with the user (the game position stands and
    // no search runs); the driver then draws the game again. True when the user asked for the
    // menu meanwhile.
    virtual bool RunReview() { return false; }

    // --- Panel reports (each on the line reportLines gives it; 0 = not shown) ---------------

    // "White moves" or "Black moves" on the line of entry 8.
    virtual void ShowSideToMove(int16_t /*side*/) {}
    // Who plays which colour, then "Wait for my move" (engine 1) or "It's your move" (engine
    // 0) on the line of entry 9 (and the next when it wraps).
    virtual void ShowTurnMessage(int16_t /*engine*/) {}
    // Clears the two waiting lines.
    virtual void ClearTurnMessage() {}
    // The playing level on the line of entry 10.
    virtual void ShowLevel(int16_t /*level*/) {}
    // The colour's clock, hours, minutes and seconds, on the line of entry 3 (White) or 4 (Black).
    virtual void ShowClock(int16_t /*color*/, double /*seconds*/) {}
    // The two move-list lines (entries 5 and 6) after the game's ply n (0 = White's first
    // move), whose move stands in history slot p (the pair before it in slots p - 3 .. p - 1).
    virtual void ShowMoveList(int16_t /*n*/, int16_t /*color*/, int /*p*/) {}
    // Checkmate, stalemate, a mate in n (n 1: one move), the fifty moves and the repetition
    // in a box that waits; a check blinked on the comment line (entry 7) and left there;
    // loading, saving and saved on the comment line.
    virtual void ShowComment(GameComment, int16_t /*n*/) {}
    // Clears the comment line.
    virtual void ClearComment() {}

    // --- The board ------------------------------------------------------------------------

    // Draws the engine's position (pieceTable) in the orientation `boardTurned`.
    virtual void DrawPosition() {}
    // Shows a move just made or replayed (opponent moved it): slides it; en passant,
    // promotion and castling as the board does them.
    virtual void ShowMoveMade(const ChessMove&) {}
    // Shows a move just taken back (player moved it), drawn at once without a slide.
    virtual void ShowMoveTakenBack(const ChessMove&) {}
    // Rewrites every panel report of a game: title, clocks, the cleared lines, the last move
    // (history slot -1, ply pliesPlayed - 1), the level.
    virtual void RewriteReports() {}
    // Redraws the board side in the orientation given, keeping the pieces shown.
    virtual void RotateBoard(int16_t /*boardTurned*/) {}
};

// The front end of the games that follow, and of the searches: the search then polls the
// user through it. nullptr puts back the game without a user (and the unwatched search).
void SetGameFront(GameFront* front);
GameFront& ActiveGameFront();
// True while a command of the user is pending: read and not yet dealt with, or seen by the
// search's polling and still to be read.
bool UserCommandPending();
