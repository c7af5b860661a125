// Commands: what the user did reaches the engine as a text in `pendingCommand` with an option
// number; reading it from the play screen, turning it into an option, and the part of it the
// game level answers itself (a move text, a known hint).
#pragma once
#include <cstdint>

#include "engine/game_front.h"

// Option numbers of the commands.
enum : int16_t {
    kCommandNone = 0,
    kCommandNewGame = 1,
    kCommandTurnBoard = 2,
    kCommandPlayNow = 3,
    kCommandTakeBack = 4,
    kCommandLevel = 5,
    kCommandHint = 6,
    kCommandSave = 7,
    kCommandLoad = 8,
    kCommandReplay = 9,
    kCommandEditBoard = 10,
    kCommandPvValue = 11,
    kCommandEnterMove = 12,
    kCommandMenu = 13,
    kCommandReview = 14,
};

extern CommandText pendingCommand;  // empty, an option word, a move text or "Move"
extern int16_t pendingOption;       // option of the pending command
extern int16_t optionRead;          // what reading produced

// Waits for the user (the game front's ReadUserMove) and leaves the command: a move text with
// option 0, or the option's word.
void ReadCommand();
// The option of a play-screen input code (0 for a move or anything unknown).
int16_t OptionOfInputCode(int16_t code);
void TakeReadOption();
void ClearCommand();
// 1 when the command does not begin with a capital letter.
int16_t LacksCommandWord();
void SetCommandToMove();
int16_t CommandIsMove();
// The command as a move text: 1 with its squares, else 0.
int16_t CommandSquares(int8_t& to, int8_t& from);
// "A".."H" and "1".."8" to the engine's square, else -1.
int8_t SquareFromLetters(char file, char rank);
// Answers the pending command where the game level can: a move text is matched against the
// legal moves (a legal one becomes the option kCommandEnterMove with userMove), a hint already
// known is shown.
void AnswerCommand();
// During the search on the user's time: true when userMove is the expected reply, which
// stands in slot depth + 1 off the board (the user still picks a promotion's piece).
bool IsExpectedReply();
// The message in a box that waits.
void ShowError(GameMessage message);
