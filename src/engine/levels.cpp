#include "engine/levels.h"

#include <algorithm>
#include <vector>

#include "engine/evaluate.h"
#include "engine/search.h"
#include "engine/game_state.h"

int LevelForElo(int elo) {
    int level = 0;
    for (int l = 0; l < static_cast<int>(kLevelElo.size()); ++l)
        if (kLevelElo[l] <= elo) level = l;
    return level;
}

namespace {

// A mate in one against the engine is a quiet move a 1-ply level's own search does not look
// at: a look of two plies finds it.
constexpr int kMatePlies = 2;

// The root moves as a 2-ply search scores them; the best value among them.
int BestValue(const std::vector<RootScore>& scores) {
    int best = -32767;
    for (const RootScore& s : scores) best = std::max<int>(best, s.value);
    return best;
}

const RootScore* FindRootScore(const std::vector<RootScore>& scores, const ChessMove& m) {
    for (const RootScore& s : scores)
        if (MovesEqual(s.move, m)) return &s;
    return nullptr;
}

void PlayRootScore(const RootScore& s) {
    bestLine.fill(kNoMove);
    bestLine[0] = s.move;
    bestLineValue = s.value;
}

// Now and then the move is chosen among the near-best, as the level's own depth (two plies at
// most) scores them: each move's value gets a random bonus up to the margin and the best of
// the sums is played, so a move far below the best never is, and one close to it often. A
// mate is never missed, and a mate in one against it is always answered.
void slip(const LevelLimit& limit) {
    const int plies = std::clamp<int>(limit.depth, 1, kMatePlies);
    const std::vector<RootScore> scores = ScoreRootMoves(plies);
    const std::vector<RootScore> safety = plies < kMatePlies ? ScoreRootMoves(kMatePlies) : scores;
    if (scores.size() < 2) return;
    const int best = BestValue(safety);
    const RootScore* main = FindRootScore(safety, bestLine[0]);
    if (best >= 28800 || (main && main->value <= -28800 && best > -28800)) {
        for (const RootScore& s : safety)
            if (s.value == best) main = &s;
        if (!MovesEqual(main->move, bestLine[0])) PlayRootScore(*main);
        return;
    }
    if (static_cast<int>(EngineRandom()) * 1000 / 32768 >= limit.slip) return;
    const int top = BestValue(scores);
    const RootScore* chosen = nullptr;
    int chosenValue = -32767;
    for (const RootScore& s : scores) {
        const RootScore* safe = FindRootScore(safety, s.move);
        if (s.value < top - limit.margin || (safe && safe->value <= -28800)) continue;
        const int v = s.value + static_cast<int>(EngineRandom()) * limit.margin / 32768;
        if (v > chosenValue) {
            chosenValue = v;
            chosen = &s;
        }
    }
    if (chosen && !MovesEqual(chosen->move, bestLine[0])) PlayRootScore(*chosen);
}

}  // namespace

void FindLevelMove(int maxIterations) {
    const LevelLimit& limit = kLevelLimits[std::clamp<int>(playingLevel, 0, 9)];
    searchNodeCap = limit.nodes;
    evaluationSight = limit.sight;
    evaluationRefined = limit.refined;
    FindMove(limit.depth ? std::min(maxIterations, int{limit.depth}) : maxIterations);
    searchNodeCap = 0;
    // Only the engine's own move slips (a search on the user's time that ended without the
    // expected reply has no move to play).
    if (thinkingOwnMove && limit.slip && IsMove(bestLine[0]) && depth == 0) slip(limit);
    evaluationSight = 16;
    evaluationRefined = false;
}
