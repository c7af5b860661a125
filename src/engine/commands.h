// Commands: what the user did reaches the engine as a text in `command` with an option
// number; reading it from the play screen, turning it into an option, and the part of it the
// game level answers itself (a move text, a known hint).
#pragma once
#include <cstdint>

#include "engine/playio.h"

// Option numbers of the commands.
enum : int16_t {
    QUIT = 0,
    NEWGAME = 1,
    TURNBOARD = 2,
    PLAYMOVE = 3,
    BACKMOVE = 4,
    LEVEL = 5,
    HINTMOVE = 6,
    SAVEGAME = 7,
    LOADGAME = 8,
    FORWARDMOVE = 9,
    EDITBOARD = 10,
    PVVALUE = 11,
    ENTERMOVE = 12,
    MENUQUIT = 13,
};

extern CommandText command;  // empty, an option word, a move text or "Move"
extern int16_t curopt;       // option of the pending command
extern int16_t fromreadopt;  // what reading produced

// Waits for the user (getPlayerMove) and leaves the command: a move text with option 0, or
// the option's word.
void readcom();
// The option of a play-screen input code (0 for a move or anything unknown).
int16_t code2opt(int16_t code);
void mainoption();
void emptyCommand();
// 1 when the command does not begin with a capital letter.
int16_t noCommand();
void setCommandMove();
int16_t testCommandMove();
// The command as a move text: 1 with its squares, else 0.
int16_t isCommandMove(int8_t& to, int8_t& from);
// "A".."H" and "1".."8" to the engine's square, else -1.
int8_t calcsquare(char file, char rank);
// Answers the pending command where the game level can: a move text is matched against the
// legal moves (a legal one becomes the option ENTERMOVE with keymove), a hint already known
// is shown.
void smalltalk();
// During the search on the user's time: true when keymove is the expected reply, which
// stands in slot depth + 1 off the board (the user still picks a promotion's piece).
bool expectedreply();
// A message box with the text.
void error(const LangText& text);
