// The search: iterative deepening alpha-beta with a principal line, one-point windows, two
// killer moves a ply, captures only at the horizon, check and seventh-rank extensions,
// futility cuts, draws by repetition and the fifty-move count, and a small random bonus for
// the root moves at the lowest levels. Scores are in 1/256 pawn for the side to move; a side
// mated at ply d scores d x 128 - 32000.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/clock.h"

// A line of moves, one per ply 0..kMaxPly.
using MoveLine = std::array<ChessMove, kMaxPly + 1>;

// What a node hands to its child.
struct SearchInfo {
    int16_t onPv;           // the child lies on the principal line
    int16_t moveValue;      // score after the move for the side that made it
    int16_t positionValue;  // the same as adjusted by draw handling and root noise
};

struct SearchFrame {
    int16_t lowBound, highBound, bestValue;
    int16_t plies, childPlies;  // remaining depth of this node and of the child of the current move
    SearchInfo inherited, passDown;
    MoveLine* resultLine;    // the caller's line: this node writes its best continuation there
    MoveLine childLine;      // handed to the child
    ChessMove* lastMove;     // slot depth - 1
    ChessMove* currentMove;  // slot depth
    int16_t quiescent;       // captures only
    int16_t nullWindow;      // the current move is searched with a one-point window
    int16_t stage;           // 0 line move, 1 recaptures, 2 killers, 3 all other moves
};

// Moves considered; low counts to 32767, then high goes up and low starts again.
struct NodeCount {
    int16_t high, low;
};

extern std::array<std::array<ChessMove, 2>, kMaxPly + 1> killerMoves;
extern std::array<int16_t, kMaxPly + 2> inCheckAtPly;  // ply d: the side to move is in check
extern std::array<int8_t, kMaxPly + 3> pawnOnSeventh;  // ply d: a pawn of the side to move on its 7th rank, -1
extern std::array<SearchFrame, kMaxPly + 1> searchFrames;
extern SearchInfo rootInfo;
extern int16_t rootAlpha;            // lower edge of the root window
extern int16_t firstIterationValue;  // root score of the first iteration, for draw handling
extern int16_t stopSearch;           // 1 stops the search
extern MoveLine bestLine;            // the best line; bestLine[0] is the chosen move
extern int16_t bestLineValue;
extern int16_t iterationDepth;  // depth of the current iteration
extern int16_t rootLegalMoves;  // legal root moves counted in the current iteration
extern NodeCount nodes;
extern int16_t thinkingOwnMove;  // 1: thinking about its own move with the clock running
extern int16_t pondering;        // 1: thinking on the user's time with the expected reply made
extern double wantedSeconds;     // seconds wanted for this move
extern ChessClock searchClock;
extern int selectiveDepth;         // deepest ply the search has reached
// A playing level's budget of nodes: past it the search stops (after its first iteration;
// on the user's time only between iterations). 0: none.
extern uint64_t searchNodeCap;

// Searches the position on the board for player (depth 0) until the time is up, a command
// stops it, iteration maxIterations is done, the move is forced or a mate is found; the result is
// bestLine and bestLineValue.
void FindMove(int maxIterations);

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
// given depth, each with a full window; neither the user nor the clock is looked at. What
// FindMove left (bestLine, bestLineValue, the node count) is kept.
std::vector<RootScore> ScoreRootMoves(int plies);
