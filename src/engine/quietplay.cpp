// The play screen's functions for tools that have none (the UCI engine, the perft tool): the
// user never acts, nothing is shown.

#include "engine/tables.h"
#include "engine/playio.h"

// No user: every read is the menu request, which ends a game at once.
int16_t ReadUserMove(int16_t, CommandText& text, int16_t&, const PlaySwitches&, int16_t) {
    text[0] = 0;
    return 110;
}
int16_t PollSpaceBar() { return 0; }
int16_t InputPending() { return 0; }
int16_t AskPromotionType() { return queen; }
void ShowPlayMessage(const LangText&) {}

void WriteTitle(int16_t) {}
void ShowPlayerColours(int16_t) {}
void ShowSideToMove(int16_t) {}
void ShowTurnMessage(int16_t) {}
void ClearTurnMessage() {}
void ShowLevel(int16_t) {}
void ShowClock(int16_t, double) {}
void ShowMoveList(int16_t, int16_t, int) {}
void ShowComment(int16_t, int16_t) {}
void ClearComment() {}
void DrawPosition() {}
void ShowMoveMade(const ChessMove&) {}
void ShowMoveTakenBack(const ChessMove&) {}
void RewriteReports() {}
void RotateBoard(int16_t) {}
