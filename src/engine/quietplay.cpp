// The play screen's functions for tools that have none (the UCI engine, the perft tool): the
// user never acts, nothing is shown.

#include "engine/tables.h"
#include "engine/playio.h"

// No user: every read is the menu request, which ends a game at once.
int16_t getPlayerMove(int16_t, CommandText& text, int16_t&, const PlayInput&, int16_t) {
    text[0] = 0;
    return 110;
}
int16_t StopKey() { return 0; }
int16_t InputPending() { return 0; }
int16_t AskPromotePawn() { return queen; }
void SendPlayMsg(const LangText&) {}

void WriteTitle(int16_t) {}
void printWhoPlay(int16_t) {}
void colortoplay(int16_t) {}
void PrintWaitingForPC(int16_t) {}
void ClearWaitingForPC() {}
void printlevel(int16_t) {}
void printtime(int16_t, double) {}
void printmove(int16_t, int16_t, int) {}
void printComments(int16_t, int16_t) {}
void ClearComments() {}
void printboard() {}
void printForwdMove(const ChessMove&) {}
void printBackMove(const ChessMove&) {}
void ClearPrints() {}
void RotateBoard(int16_t) {}
