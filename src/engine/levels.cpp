#include "engine/levels.h"

#include <algorithm>
#include <vector>

#include "engine/evaluate.h"
#include "engine/search.h"
#include "engine/game_state.h"

int levelforelo(int elo) {
    int level = 0;
    for (int l = 0; l < static_cast<int>(LevelElo.size()); ++l)
        if (LevelElo[l] <= elo) level = l;
    return level;
}

namespace {

// A mate in one against the engine is a quiet move a 1-ply level's own search does not look
// at: a look of two plies finds it.
constexpr int mateplies = 2;

// The root moves as a 2-ply search scores them; the best value among them.
int bestof(const std::vector<RootScore>& scores) {
    int best = -32767;
    for (const RootScore& s : scores) best = std::max<int>(best, s.value);
    return best;
}

const RootScore* find(const std::vector<RootScore>& scores, const ChessMove& m) {
    for (const RootScore& s : scores)
        if (eqmove(s.move, m)) return &s;
    return nullptr;
}

void play(const RootScore& s) {
    mainline.fill(zeromove);
    mainline[0] = s.move;
    mainevalu = s.value;
}

// Now and then the move is chosen among the near-best, as the level's own depth (two plies at
// most) scores them: each move's value gets a random bonus up to the margin and the best of
// the sums is played, so a move far below the best never is, and one close to it often. A
// mate is never missed, and a mate in one against it is always answered.
void slip(const LevelLimit& limit) {
    const int plies = std::clamp<int>(limit.depth, 1, mateplies);
    const std::vector<RootScore> scores = scorerootmoves(plies);
    const std::vector<RootScore> safety = plies < mateplies ? scorerootmoves(mateplies) : scores;
    if (scores.size() < 2) return;
    const int best = bestof(safety);
    const RootScore* main = find(safety, mainline[0]);
    if (best >= 28800 || (main && main->value <= -28800 && best > -28800)) {
        for (const RootScore& s : safety)
            if (s.value == best) main = &s;
        if (!eqmove(main->move, mainline[0])) play(*main);
        return;
    }
    if (static_cast<int>(enginerand()) * 1000 / 32768 >= limit.slip) return;
    const int top = bestof(scores);
    const RootScore* chosen = nullptr;
    int chosenvalue = -32767;
    for (const RootScore& s : scores) {
        const RootScore* safe = find(safety, s.move);
        if (s.value < top - limit.margin || (safe && safe->value <= -28800)) continue;
        const int v = s.value + static_cast<int>(enginerand()) * limit.margin / 32768;
        if (v > chosenvalue) {
            chosenvalue = v;
            chosen = &s;
        }
    }
    if (chosen && !eqmove(chosen->move, mainline[0])) play(*chosen);
}

}  // namespace

void findlevelmove(int maxlevel) {
    const LevelLimit& limit = LevelTab[std::clamp<int>(MyLevel, 0, 9)];
    searchnodecap = limit.nodes;
    evalsight = limit.sight;
    findmove(limit.depth ? std::min(maxlevel, int{limit.depth}) : maxlevel);
    searchnodecap = 0;
    // Only the engine's own move slips (a search on the user's time that ended without the
    // expected reply has no move to play).
    if (analysis && limit.slip && ismove(mainline[0]) && depth == 0) slip(limit);
    evalsight = 16;
}
