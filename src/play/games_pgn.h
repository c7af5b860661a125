// The record of games: every game played on lesson 13's play screen is kept as PGN in
// games.pgn, written when the game ends (checkmate, stalemate, a draw) or is left (the menu,
// a new game, loading one, quitting). A game left and taken up again is written once, brought
// up to date in place, as long as it is still the last game of the file. The file is rewritten
// whole into a new file beside it and renamed over it, so a failed write leaves every earlier
// game as it was; the user is told.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The games that came to an end (checkmate, stalemate, a draw) by level, from the user's side.
// Each game counts once, when it ends, whether or not a file records it.
struct GameTally {
    int16_t won = 0, drawn = 0, lost = 0;
};
extern std::array<GameTally, 10> gamesByLevel;
// Adds a game's result ("1-0", "0-1", "1/2-1/2"; "*" counts nothing) for the side the user
// played at a level.
void CountGameResult(std::string_view result, bool userIsWhite, int16_t level);

// Where games go: the window's runs use GameLogUserFile(); a headless run writes only where
// its script names a file. "" (the default) writes nothing.
void GameLogSetFile(const std::string& path);
// $XDG_DATA_HOME/pawnschool/games.pgn, else ~/.local/share/pawnschool/games.pgn; "" when
// neither a data home nor a home folder is known.
std::string GameLogUserFile();

// Lesson 13 turns the record on while its game runs (lesson 12's exercise games are not kept).
void GameLogEnable(bool on);
// The game position stands (the user's turn, or the side to move shown): the record takes in
// the moves since the last look; at the user's turn also the side the user plays.
void GameLogLook(bool usersTurn);
// The game ends or is left: it is written (after a last look when the position stands). A
// failed write says so in a message box and on stderr.
void GameLogKeep(bool positionStands = true);

// The write itself: record (one PGN game) for game number serial into the file at path,
// replacing the same game's earlier text when the file still ends with it. false, with the
// reason, when the file was left as it was.
bool GameLogWrite(const std::string& path, const std::string& record, uint32_t serial, std::string& why);
// Forgets what was written (tests).
void GameLogReset();
