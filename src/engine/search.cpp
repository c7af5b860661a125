#include "engine/search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/evaluate.h"
#include "engine/movegen.h"
#include "engine/report.h"
#include "engine/game_state.h"

std::array<std::array<ChessMove, 2>, maxply + 1> killingmove{};
std::array<int16_t, maxply + 2> checktab{};
std::array<int8_t, maxply + 3> passedpawn{};
std::array<SearchFrame, maxply + 1> stackVar{};
SearchInfo startinf{};
int16_t alphawindow = 0;
int16_t repeatevalu = 0;
int16_t skipsearch = 0;
Line mainline{};
int16_t mainevalu = 0;
int16_t maxdepth = 0;
int16_t legalmoves = 0;
NodeCount nodes{};
int16_t analysis = 0;
int16_t opan = 0;
double wantedtime = 0;
ChessClock chClock{};
int seldepth = 0;
uint64_t searchnodecap = 0;

void initnode(NodeCount& counter) { counter = {0, 0}; }

void incnode(NodeCount& counter) {
    if (counter.low == 32767) {
        counter.low = 0;
        ++counter.high;
    } else {
        ++counter.low;
    }
}

uint64_t nodecount(const NodeCount& counter) {
    return uint64_t{static_cast<uint16_t>(counter.high)} * 32768 + static_cast<uint16_t>(counter.low);
}

namespace {
uint32_t randstate = 2463534242u;
}

void engineseed(uint32_t seed) { randstate = seed ? seed : 2463534242u; }

uint16_t enginerand() {
    randstate ^= randstate << 13;
    randstate ^= randstate >> 17;
    randstate ^= randstate << 5;
    return static_cast<uint16_t>(randstate >> 17);
}

int16_t rootnoise(int level, uint16_t r) {
    if (level < 0 || level >= static_cast<int>(LevelRandTab.size())) return 0;
    return static_cast<int16_t>(int32_t{LevelRandTab[level]} * (r & 0x7FFF) / 32768);
}

namespace {

// A stop asked for during the first iteration, which always completes; it takes effect at
// the iteration's end.
int16_t stopafterfirst = 0;

// Scoring every root move with a full window (scorerootmoves): the root keeps its window
// open, records each move's value, and neither the user nor the clock is looked at.
std::vector<RootScore>* rootscores = nullptr;

bool overnodecap() { return searchnodecap && nodecount(nodes) >= searchnodecap; }

constexpr int16_t matevalue(int d) { return static_cast<int16_t>(d * 128 - 32000); }

// A line's entry past its last ply reads as no move.
const ChessMove& linemove(const Line& line, int i) { return i <= maxply ? line[i] : zeromove; }

bool trymove(SearchFrame& F);
int16_t search(int16_t alpha, int16_t beta, int16_t plies, const SearchInfo& info, Line& line);

void initsearch() {
    for (auto& k : killingmove) k = {zeromove, zeromove};
    checktab[0] = 0;
    passedpawn[0] = passedpawn[1] = -1;
    for (int c = white; c <= black; ++c)
        for (int s = rank7[c]; s < rank7[c] + 8; ++s)
            if (board[s].piece == pawn && board[s].color == c) passedpawn[c == player ? 0 : 1] = static_cast<int8_t>(s);
}

// Takes the search line off the board, lets the front end act on the command with the game
// position standing, and puts the line back.
void searchcommand() {
    const int o = depth;
    while (depth > 0) {
        --depth;
        std::swap(player, opponent);
        perform(slot(depth), 1);
    }
    --depth;
    if (opan) takebackmove(slot(depth));
    searchtalk();
    if (opan) makemove(slot(depth + 1));
    ++depth;
    while (depth < o) {
        perform(slot(depth), 0);
        std::swap(player, opponent);
        ++depth;
    }
}

bool timeup() {
    if (!analysis) return false;
    stoptime(chClock);
    return chClock.elapsed >= wantedtime;
}

bool alreadytried(const SearchFrame& F) {
    const int d = depth;
    if (F.stage == 0) return false;
    if (eqmove(slot(d), (*F.resultline)[d])) return true;
    return !F.quiescent && F.stage != 2 && (eqmove(slot(d), killingmove[d][0]) || eqmove(slot(d), killingmove[d][1]));
}

// A move whose value cannot reach the window: the node's best takes it and it is dropped.
bool cutvalue(SearchFrame& F, int16_t v) {
    if (v > F.lowbound) return false;
    F.bestvalue = std::max(F.bestvalue, v);
    return true;
}

// Scores the move of slot depth and makes it; true when it is rejected (not on the board).
bool evalmove(SearchFrame& F) {
    const int d = depth;
    const ChessMove& m = slot(d);
    incnode(nodes);
    F.childplies = static_cast<int16_t>(F.plies - 1);
    // The first iteration's captures at the horizon only win material, or take back.
    if (maxdepth <= 1 && F.quiescent && d >= 2 && F.stage != 1 && m.captured && m.captured >= board[m.from].piece &&
        slot(d - 2).to != m.from)
        return true;
    F.passdown.movevalue = static_cast<int16_t>(statevalu(m) - F.inherited.movevalue);
    checktab[d + 1] = pieceattacks(m.piece, player, m.to, kingsquare(opponent));
    if (checktab[d + 1]) F.childplies = F.plies;
    passedpawn[d + 2] = passedpawn[d];
    if (m.piece == pawn && (m.to < 0x18 || m.to >= 0x60)) {
        passedpawn[d + 2] = m.to;
        F.childplies = F.plies;
    }
    if (F.childplies <= 0 && !checktab[d + 1] && d > 0 && cutvalue(F, F.passdown.movevalue)) return true;
    perform(m, 0);
    if (attacks(opponent, kingsquare(player))) {
        perform(m, 1);
        return true;
    }
    const int pp = passedpawn[d + 2];
    if (pp >= 0 && !(board[pp].piece == pawn && board[pp].color == player)) passedpawn[d + 2] = -1;
    if (d == 0) {
        ++legalmoves;
        F.passdown.movevalue = static_cast<int16_t>(F.passdown.movevalue + rootnoise(MyLevel, enginerand()));
    }
    F.passdown.posvalue = F.passdown.movevalue;
    return false;
}

// After the move is made: true when it ends in a draw and is not searched further.
bool drawtest(SearchFrame& F) {
    const int d = depth;
    if (d == 1) {
        const int f = fiftymovecnt(), r = repetition(0);
        if (r >= 3) {
            F.passdown.posvalue = 0;
            return true;
        }
        const int k = f >= 96 ? 3 : r >= 2 ? 2 : f >= 20 ? 1 : 0;
        const int shift = (repeatevalu / 4) * k;  // ahead at the root: avoid the draw; behind: seek it
        F.passdown.movevalue = static_cast<int16_t>(F.passdown.movevalue + shift);
        F.passdown.posvalue = static_cast<int16_t>(F.passdown.posvalue + shift);
    } else if (d >= 3 && repetition(1) >= 2) {
        F.passdown.posvalue = 0;
        return true;
    }
    return false;
}

void storeline(SearchFrame& F) {
    const int d = depth;
    *F.resultline = F.childline;
    (*F.resultline)[d] = slot(d);
    if (d == 0) mainevalu = F.bestvalue;
}

// Remembers a move that did well at this ply, unless it took back on the last move's square.
void storekiller(const ChessMove& m) {
    const int d = depth;
    if (!ismove(m) || m.to == slot(d - 1).to || board[m.from].color != player || board[m.from].piece == 0) return;
    auto& k = killingmove[d];
    if (!ismove(k[0]) || eqmove(m, k[1])) {
        k[1] = k[0];
        k[0] = m;
    } else if (!eqmove(m, k[0])) {
        k[1] = m;
    }
}

// Tries the move in slot depth; true for a cut-off or a stop.
bool trymove(SearchFrame& F) {
    const int d = depth;
    ChessMove& cur = slot(d);
    if (alreadytried(F)) return false;
    if (d < maxply) {
        F.childline[d + 1] = zeromove;
        if (F.stage == 0) F.childline = *F.resultline;  // the child inherits the rest of the line
    }
    F.passdown.onpv = 0;
    F.nullwindow = 0;
    if (F.inherited.onpv) {
        if (F.stage == 0)
            F.passdown.onpv = ismove(linemove(*F.resultline, d + 1));
        else
            F.nullwindow = F.bestvalue >= F.lowbound;
    }
    for (;;) {
        if (evalmove(F)) return false;
        if (!drawtest(F) && d < maxply) {
            std::swap(player, opponent);
            depth = static_cast<int8_t>(d + 1);
            const int16_t v = F.nullwindow
                                  ? search(static_cast<int16_t>(-F.lowbound - 1), static_cast<int16_t>(-F.lowbound),
                                           F.childplies, F.passdown, F.childline)
                                  : search(static_cast<int16_t>(-F.highbound), static_cast<int16_t>(-F.lowbound),
                                           F.childplies, F.passdown, F.childline);
            F.passdown.posvalue = static_cast<int16_t>(-v);
            depth = static_cast<int8_t>(d);
            std::swap(player, opponent);
        }
        perform(cur, 1);
        if (skipsearch) return true;
        if (rootscores) {
            if (d == 0) {
                rootscores->push_back({cur, F.passdown.posvalue});
                return false;
            }
        } else {
            const int16_t wasanalysis = analysis;
            scankeys();
            if (thereIsCommand()) searchcommand();
            if (!skipsearch && analysis && (d == 0 || !wasanalysis)) {
                stoptime(chClock);
                // A search that is failing low goes on until the iteration ends.
                if (mainevalu > alphawindow) skipsearch = chClock.elapsed >= 1.5 * wantedtime;
            }
            // The level's budget of nodes; on the user's time it ends the search only between
            // iterations, so that a finished search still waits for the user.
            if (!skipsearch && analysis && maxdepth > 1 && overnodecap()) skipsearch = 1;
        }
        if (analysis && maxdepth <= 1 && skipsearch) {
            skipsearch = 0;
            stopafterfirst = 1;
        }

        F.bestvalue = std::max(F.bestvalue, F.passdown.posvalue);
        if (eqmove(cur, (*F.resultline)[d])) storeline(F);
        if (F.bestvalue <= F.lowbound) return skipsearch;
        storeline(F);
        if (F.bestvalue >= F.highbound) return true;
        // On the principal line a later move must beat the best by more than 8.
        if (F.plies >= 2 && F.inherited.onpv && !F.nullwindow)
            F.bestvalue = std::min(static_cast<int16_t>(F.bestvalue + 8), static_cast<int16_t>(F.highbound - 1));
        F.lowbound = F.bestvalue;
        if (!F.nullwindow || skipsearch) return skipsearch;
        F.nullwindow = 0;  // it beat the one-point window: search it again with the full one
    }
}

// The move stages of a node, each ending the node at a cut-off.
void searchmoves(SearchFrame& F) {
    const int d = depth;
    ChessMove& cur = slot(d);
    F.curmove = &cur;
    auto tryit = [&F] { return trymove(F); };

    F.stage = 0;
    if (ismove((*F.resultline)[d])) {
        cur = (*F.resultline)[d];
        if (trymove(F)) return;
    }

    F.lastmove = &slot(d - 1);
    const ChessMove last = *F.lastmove;
    F.stage = 1;
    const bool recapture = ismove(last) && last.piece != king && onboard(last.to) && board[last.to].piece &&
                           board[last.to].color == opponent;
    if (recapture && producecaptures(last.to, cur, tryit)) return;

    if (!F.quiescent) {
        F.stage = 2;
        for (int k = 0; k < 2; ++k) {
            const ChessMove killer = killingmove[d][k];
            if (!ismove(killer) || !killmovgen(killer)) continue;
            cur = killer;
            if (trymove(F)) return;
        }
    }

    F.stage = 3;
    for (int i = 1; i <= pawnno[opponent]; ++i) {
        const PieceEntry& p = piecetab[opponent][i];
        if (p.piece == 0 || (recapture && p.square == last.to)) continue;
        if (producecaptures(p.square, cur, tryit)) return;
    }
    if (F.quiescent) {
        const int pp = passedpawn[d];
        if (pp >= 0 && board[pp].piece == pawn && board[pp].color == player && producenoncaptures(pp, cur, tryit)) return;
    } else {
        if (producecastlings(cur, tryit)) return;
        for (int i = pawnno[player]; i >= 0; --i)
            if (piecetab[player][i].piece && producenoncaptures(piecetab[player][i].square, cur, tryit)) return;
    }
    produceenpassant(cur, tryit);
}

int16_t search(int16_t alpha, int16_t beta, int16_t plies, const SearchInfo& info, Line& line) {
    const int d = depth;
    seldepth = std::max(seldepth, d);
    SearchFrame& F = stackVar[d];
    F.lowbound = alpha;
    F.highbound = beta;
    F.plies = plies;
    F.inherited = info;
    F.resultline = &line;
    F.quiescent = plies <= 0 && checktab[d] == 0;
    if (F.quiescent) {
        F.bestvalue = static_cast<int16_t>(-F.inherited.posvalue);  // stand pat
        if (F.bestvalue > F.lowbound) {
            F.lowbound = F.bestvalue;
            if (F.bestvalue >= F.highbound) return F.bestvalue;
        }
    } else {
        F.bestvalue = matevalue(d);
    }
    searchmoves(F);
    if (skipsearch) return F.bestvalue;
    if (F.bestvalue == matevalue(d) && !attacks(opponent, kingsquare(player))) return 0;  // stalemate
    storekiller((*F.resultline)[d]);
    return F.bestvalue;
}

int16_t rootsearch(int16_t alpha, int16_t beta) {
    startinf.onpv = ismove(mainline[0]);
    legalmoves = 0;
    const int16_t v = search(alpha, beta, maxdepth, startinf, mainline);
    if (legalmoves == 0) mainevalu = v;
    return v;
}

}  // namespace

void findmove(int maxlevel) {
    inittime(chClock);
    starttime(chClock);
    initnode(nodes);
    skipsearch = 0;
    stopafterfirst = 0;
    seldepth = 0;
    initsearch();
    calcpvtable();
    stoptime(chClock);
    startinf.movevalue = startinf.posvalue = static_cast<int16_t>(-rootvalue);
    maxdepth = 0;
    mainline[0] = zeromove;
    mainevalu = rootvalue;
    alphawindow = 32767;
    for (;;) {
        if (maxdepth <= 1) repeatevalu = mainevalu;
        alphawindow = std::min(alphawindow, static_cast<int16_t>(mainevalu - 128));
        ++maxdepth;
        const int16_t v = rootsearch(alphawindow, 32512);
        if (v <= alphawindow && !skipsearch && legalmoves > 0) {
            // The best move failed low: search again with the window below.
            mainevalu = alphawindow;
            rootsearch(-32512, static_cast<int16_t>(alphawindow - 16));
            if (legalmoves != 1) legalmoves = 2;  // a forced move is still played at once
        }
        if (stopafterfirst) skipsearch = 1;
        printiteration();
        if (skipsearch || timeup() || maxdepth >= maxlevel || legalmoves <= 1 || std::abs(mainevalu) >= 28800 ||
            overnodecap())
            break;
    }
    // A finished search on the user's time waits for the user.
    while (!analysis && !skipsearch) {
        waitkeys();
        if (thereIsCommand()) searchcommand();
    }
    stoptime(chClock);
}

std::vector<RootScore> scorerootmoves(int plies) {
    std::vector<RootScore> scores;
    const Line line0 = mainline;
    const int16_t evalu0 = mainevalu, depth0 = maxdepth, alpha0 = alphawindow, repeat0 = repeatevalu,
                  legal0 = legalmoves, skip0 = skipsearch;
    const NodeCount nodes0 = nodes;
    const int seldepth0 = seldepth;
    initsearch();
    calcpvtable();
    startinf = {0, static_cast<int16_t>(-rootvalue), static_cast<int16_t>(-rootvalue)};
    repeatevalu = evalu0;
    maxdepth = static_cast<int16_t>(std::max(plies, 2));  // no first-iteration rule for captures
    alphawindow = -32512;
    skipsearch = 0;
    Line line{};
    line.fill(zeromove);
    rootscores = &scores;
    search(-32512, 32512, static_cast<int16_t>(std::max(plies, 1)), startinf, line);
    rootscores = nullptr;
    mainline = line0;
    mainevalu = evalu0;
    maxdepth = depth0;
    alphawindow = alpha0;
    repeatevalu = repeat0;
    legalmoves = legal0;
    skipsearch = skip0;
    nodes = nodes0;
    seldepth = seldepth0;
    return scores;
}
