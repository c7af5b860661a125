// The search: iterative deepening principal-variation alpha-beta with a transposition table
// (transposition.h), aspiration windows, the table's move and winning captures first (static
// exchange), killer moves and a history of quiet moves that did well, null-move pruning away
// from endings of kings and pawns, late-move reductions, futility cuts near the horizon,
// check extensions, mate-distance pruning, captures only at the horizon, draws by repetition
// and the fifty-move count, and a small random bonus for the root moves at the lowest levels.
// Scores are in 1/256 pawn for the side to move; a side mated at ply d scores d x 128 - 32000.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/clock.h"

// A line of moves, one per ply 0..kMaxPly.
using MoveLine = std::array<ChessMove, kMaxPly + 1>;

// Nodes searched; low counts to 32767, then high goes up and low starts again.
struct NodeCount {
    int16_t high, low;
};

// Values beyond this are mates.
constexpr int16_t kMateBound = 28800;
constexpr int16_t MateValue(int ply) { return static_cast<int16_t>(ply * 128 - 32000); }

extern int16_t firstIterationValue;  // root score of the first iteration, for draw handling
extern int16_t stopSearch;           // 1 stops the search
extern MoveLine bestLine;            // the best line; bestLine[0] is the chosen move
extern int16_t bestLineValue;
extern int16_t iterationDepth;  // depth of the current iteration
extern int16_t rootLegalMoves;  // legal root moves
extern NodeCount nodes;
extern int16_t thinkingOwnMove;  // 1: thinking about its own move with the clock running
extern int16_t pondering;        // 1: thinking on the user's time with the expected reply made
extern double wantedSeconds;     // seconds wanted for this move
extern ChessClock searchClock;
extern int selectiveDepth;  // deepest ply the search has reached
// A budget of nodes: past it the search stops (after its first iteration; on the user's
// time only between iterations). 0: none.
extern uint64_t searchNodeCap;

// Analysis: how many best lines each iteration finds (1 in play), and the root moves the
// search is restricted to (empty: all).
extern int multiPvLines;
extern std::vector<ChessMove> rootMoveFilter;
// The lines of the last iteration, best first, each with its value (multiPvLines of them, or
// fewer where there are fewer legal moves); the first is bestLine.
struct PvLine {
    MoveLine line;
    int16_t value;
};
extern std::vector<PvLine> pvLines;

// Searches the position on the board for player (depth 0) until the time is up, a command
// stops it, iteration maxIterations is done, the move is forced or a mate is found; the result is
// bestLine and bestLineValue.
void FindMove(int maxIterations);

// What a fixed-budget search found: the best move, its value for the side to move, the line.
struct SearchResult {
    ChessMove move;
    int16_t value;
    int16_t depth;  // the last iteration completed (or cut short by the budget)
    uint64_t nodes;
    MoveLine line;
};
// Searches the game position (player to move, between game moves) to the given depth (0: no
// limit but the nodes) or until about `nodeBudget` nodes (0: none; the first iteration always
// completes), with the full evaluation, no randomness and no clock. The transposition table
// is kept: after ClearTable() the same position and budget give the same answer. The front
// end is still polled (a stop ends it early); the game's settings are left as they were.
SearchResult SearchWithBudget(int maxDepth, uint64_t nodeBudget);

void ResetNodes(NodeCount& counter);
void AddNode(NodeCount& counter);
uint64_t TotalNodes(const NodeCount& counter);

// The engine's own random numbers: the same seed gives the same games.
void SeedEngineRandom(uint32_t seed);
uint16_t EngineRandom();  // 0..32767
// The random bonus of a root move at a level for a random number r (0..32767).
int16_t RootNoise(int level, uint16_t r);

// A root move of player and its value for player.
struct RootScore {
    ChessMove move;
    int16_t value;
};
// Every legal move of player at the root (depth 0) with its exact value from a search of the
// given depth, each with a full window. It counts in the move's time and nodes: the front end
// is polled as in a search, and a search already stopped, a command that stops, or the hard
// time limit (1.5 x wantedSeconds) ends it with an empty list, stopSearch set. What FindMove
// left (bestLine, bestLineValue) is kept.
std::vector<RootScore> ScoreRootMoves(int plies);
