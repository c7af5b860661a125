/*
 * Keeps the running game's shared state and moves it forward or back one ply. MakeMove and
 * TakeBackMove change depth, ply count, board and side together, so they must be paired with the
 * same move. ShiftHistory then resets depth to -1, so the next MakeMove works at depth 0.
 */
#include "engine/game_state.h"

#include <algorithm>

#include "engine/search.h"

int16_t pliesPlayed = 0;
int16_t gameSideToMove = white;
int16_t playingLevel = 2;
uint8_t maxIterations = kMaxPly;
double averageMoveSeconds = kAverageMoveSeconds[2];
std::array<ChessClock, 2> gameClocks{};
int16_t gameClockRunning = 0;
int16_t runningClockColor = white;
ChessMove userMove{};
std::array<ChessMove, kMaxPly + 1> hintLine{};
int16_t hintValue = 0;
uint8_t gameEnded = 0;
uint8_t endCause = 0;

void MakeMove(const ChessMove& move) {
    ++depth;
    ++pliesPlayed;
    PerformMove(move, 0);
    std::swap(player, opponent);
    gameSideToMove = player;
}

void TakeBackMove(const ChessMove& move) {
    // Sides swap back first, so PerformMove sees the mover as player, as when the move was made.
    std::swap(player, opponent);
    gameSideToMove = player;
    PerformMove(move, 1);
    --pliesPlayed;
    --depth;
}

void ShiftHistory() {
    depth = -1;
    // Forgotten before the loop copies it into the oldest slot, which is then blanked.
    ForgetMove(HistorySlot(1 - kHistorySlots));
    for (int p = -kHistorySlots; p <= -1; ++p) HistorySlot(p) = HistorySlot(p + 1);
    HistorySlot(-kHistorySlots) = kNoMove;
}

void ClearHint() {
    hintLine[0] = kNoMove;
    hintValue = 0;
}

void ResetGameClocks() {
    for (ChessClock& c : gameClocks) ResetClock(c);
    gameClockRunning = 0;
}

bool LeavesKingInCheck(const ChessMove& move) {
    // Sides stay unswapped, so opponent is still the attacker.
    PerformMove(move, 0);
    const bool attacked = AttacksSquare(opponent, KingSquare(player));
    PerformMove(move, 1);
    return attacked;
}

double MoveTimeBudget(int16_t moves, double average, double used) {
    const int f = moves / 2;
    // Moves planned for: 40 up to move 39, 60 from move 40.
    const int n = std::max(40, (f + 20) / 20 * 20);
    double t = (n * average - used) / (n + 4 - f);
    // The first 40 moves get more than 5 seconds stretched: twice at move 0, once at 40.
    if (f <= 40) t = 5 + (80 - f) / 40.0 * (t - 5);
    return t;
}

void StartThinkingOwnMove() {
    thinkingOwnMove = 1;
    pondering = 0;
    // Needs gameSideToMove already switched to the engine, whose used time is charged.
    wantedSeconds = MoveTimeBudget(pliesPlayed, averageMoveSeconds, gameClocks[gameSideToMove].elapsed);
    // A move the user played while the engine thought ahead starts the engine's own time.
    ResetClock(searchClock);
    StartClock(searchClock);
}
