// The playing levels: what each level may search and how often it lets a weaker move slip
// through, so that the ten levels are a ladder from a child who has just learned the moves to
// a club player. The level's time (kAverageMoveSeconds) stays the most it may think; a level that
// reaches its limits moves at once.
#pragma once
#include <array>
#include <cstdint>

struct LevelLimit {
    int16_t depth;   // deepest iteration; 0 none
    uint32_t nodes;  // nodes a search may visit (after its first iteration); 0 none
    uint8_t sight;   // how much of the positional values it sees, in sixteenths
    uint16_t slip;   // chance in 1000 that the move is chosen among the near-best ones
    int16_t margin;  // how much worse (1/256 pawn) a move chosen that way may be
    bool refined = false;  // the refined evaluation (evaluationRefined)
};

constexpr std::array<LevelLimit, 10> kLevelLimits = {{
    {1, 0, 2, 450, 704},    // 0: its own move and the captures after it, mostly by material, often careless
    {1, 0, 16, 50, 256},    // 1: the same with the whole evaluation, rarely careless
    {2, 0, 8, 450, 640},    // 2: sees the reply too; half the evaluation, often careless
    {2, 0, 16, 100, 256},   // 3: the whole evaluation, careless now and then
    {3, 0, 16, 0, 0},       // 4: three plies, always its best
    {4, 6000, 16, 150, 256},  // 5: four plies within 6,000 nodes, often careless
    {4, 30000, 16, 0, 0},   // 6: four plies within 30,000 nodes; from here on always its best
    {5, 100000, 16, 0, 0},  // 7
    {6, 300000, 16, 0, 0},  // 8
    {0, 0, 16, 0, 0, true},  // 9: the full search in the level's time, on the refined evaluation
}};

// A level's strength on the Elo scale of UCI_Elo, as the ladder measured it (Stockfish 15.1's
// UCI_Elo at 300 ms a move; README, Levels): levels 0 to 3 against Stockfish at 1350, 4 to 8
// against it at 1800 (the run that ties them to each other), 9 from its own run at 1900.
constexpr std::array<int16_t, 10> kLevelElo = {776, 988, 1083, 1245, 1372, 1474, 1534, 1637, 1773, 2029};

// The level of a UCI_Elo: the strongest level not above it (level 0 below the scale).
int LevelForElo(int elo);

// The engine's move at level playingLevel: FindMove within the level's limits (maxIterations is
// the caller's own deepest iteration), then, on the engine's own time, now and then a move a
// little worse than the best in place of it. The result is in bestLine and bestLineValue as
// with FindMove.
void FindLevelMove(int maxIterations);
