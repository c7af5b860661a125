#include "engine/search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engine/evaluate.h"
#include "engine/exchange.h"
#include "engine/game_state.h"
#include "engine/movegen.h"
#include "engine/position_key.h"
#include "engine/search_front.h"
#include "engine/transposition.h"

int16_t firstIterationValue = 0;
int16_t stopSearch = 0;
MoveLine bestLine{};
int16_t bestLineValue = 0;
int16_t iterationDepth = 0;
int16_t rootLegalMoves = 0;
NodeCount nodes{};
int16_t thinkingOwnMove = 0;
int16_t pondering = 0;
double wantedSeconds = 0;
ChessClock searchClock{};
int selectiveDepth = 0;
uint64_t searchNodeCap = 0;
int multiPvLines = 1;
std::vector<ChessMove> rootMoveFilter;
std::vector<PvLine> pvLines;

void ResetNodes(NodeCount& counter) { counter = {0, 0}; }

void AddNode(NodeCount& counter) {
    if (counter.low == 32767) {
        counter.low = 0;
        ++counter.high;
    } else {
        ++counter.low;
    }
}

uint64_t TotalNodes(const NodeCount& counter) {
    return uint64_t{static_cast<uint16_t>(counter.high)} * 32768 + static_cast<uint16_t>(counter.low);
}

namespace {
uint32_t randomState = 2463534242u;

SearchFront unwatched;
SearchFront* searchFront = &unwatched;
}  // namespace

uint64_t SearchFront::ClockMs() { return SteadyClockMs(); }
void SearchFront::WaitForCommand() { stopSearch = 1; }

void SetSearchFront(SearchFront* front) { searchFront = front ? front : &unwatched; }
SearchFront& ActiveSearchFront() { return *searchFront; }

void SeedEngineRandom(uint32_t seed) { randomState = seed ? seed : 2463534242u; }

uint16_t EngineRandom() {
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return static_cast<uint16_t>(randomState >> 17);
}

int16_t RootNoise(int level, uint16_t r) {
    if (level < 0 || level >= static_cast<int>(kLevelRandomBonus.size())) return 0;
    return static_cast<int16_t>(int32_t{kLevelRandomBonus[level]} * (r & 0x7FFF) / 32768);
}

namespace {

constexpr int kInfinity = 32512;

// A stop asked for during the first iteration, which always completes; it takes effect at
// the iteration's end.
int16_t stopAfterFirstIteration = 0;
// Scoring every root move (ScoreRootMoves): the root keeps its window open.
bool scoringAllRootMoves = false;

// Per ply: the static value for the side to move (the root's tuned evaluation carried along
// the line by MoveGain), the position's key, castling rights and en passant file, and whether
// the side to move is in check.
std::array<int16_t, kMaxPly + 2> staticValue{};
std::array<uint64_t, kMaxPly + 2> keyAt{};
std::array<CastlingBits, kMaxPly + 2> rightsAt{};
std::array<int8_t, kMaxPly + 2> enPassantAt{};
std::array<int8_t, kMaxPly + 2> checkAt{};  // 1 in check, 0 not, -1 not known yet
// Extra key bits of a subtree whose values carry something beyond the position (the root
// noise, the shift of the draw rules near the root), so the table keeps them apart.
std::array<uint64_t, kMaxPly + 2> contextAt{};
std::array<MoveLine, kMaxPly + 2> lines{};
std::array<std::array<ChessMove, 2>, kMaxPly + 2> killers{};
std::array<std::array<std::array<int32_t, 128>, 128>, 2> quietHistory{};

// Moves with their order scores, one list a ply.
struct ScoredMove {
    ChessMove move;
    int32_t score;
};
std::array<std::array<ScoredMove, kMaxMoves>, kMaxPly + 2> moveLists{};

bool OverNodeCap() { return searchNodeCap && TotalNodes(nodes) >= searchNodeCap; }

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The root's replies are kept in the table under a key of their search only: their values
// carry the draw rules' shift of the positions after them (DrawRuleAtReply), which follows the
// game's history and this search's first value, not the position. Deeper entries carry it in
// their key context; all others serve later searches as they stand.
uint64_t searchKey = 0;
uint64_t searchCount = 0;
void NewSearchKey() { searchKey = Mix(++searchCount); }
uint64_t TableKey(int ply) { return keyAt[ply] ^ contextAt[ply] ^ (ply == 1 ? searchKey : 0); }

// Takes the search line off the board, lets the front end act on the command with the game
// position standing, and puts the line back. A null move (the other side moved twice) has
// nothing to take back.
void ActOnCommand() {
    const int rootDepth = depth;
    while (depth > 0) {
        --depth;
        std::swap(player, opponent);
        if (IsMove(HistorySlot(depth))) PerformMove(HistorySlot(depth), 1);
    }
    --depth;
    if (pondering) TakeBackMove(HistorySlot(depth));
    searchFront->HandleCommandDuringSearch();
    if (pondering) MakeMove(HistorySlot(depth + 1));
    ++depth;
    while (depth < rootDepth) {
        if (IsMove(HistorySlot(depth))) PerformMove(HistorySlot(depth), 0);
        std::swap(player, opponent);
        ++depth;
    }
}

// The stop of the first iteration waits for its end when the engine plays its own move.
void DeferFirstIterationStop() {
    if (thinkingOwnMove && iterationDepth <= 1 && stopSearch) {
        stopSearch = 0;
        stopAfterFirstIteration = 1;
    }
}

// Called at every node: the user's commands, the clock (now and then) and the node budget.
// True when the search must stop.
bool Interrupted() {
    if (stopSearch) return true;
    const int16_t wasThinkingOwnMove = thinkingOwnMove;
    searchFront->PollForCommand();
    if (searchFront->CommandPending()) ActOnCommand();
    if (!stopSearch && thinkingOwnMove && ((nodes.low & 63) == 0 || !wasThinkingOwnMove)) {
        UpdateClock(searchClock);
        stopSearch = searchClock.elapsed >= 1.5 * wantedSeconds;
    }
    // On the user's time the budget ends the search only between iterations, so that a
    // finished search still waits for the user.
    if (!stopSearch && thinkingOwnMove && iterationDepth > 1 && OverNodeCap()) stopSearch = 1;
    DeferFirstIterationStop();
    return stopSearch != 0;
}

bool TimeIsUp() {
    if (!thinkingOwnMove) return false;
    UpdateClock(searchClock);
    return searchClock.elapsed >= wantedSeconds;
}

bool InCheck() { return AttacksSquare(opponent, KingSquare(player)) != 0; }

// A side with more than one minor piece besides its king and pawns: a null move is safe
// from zugzwang, which is common in endings with less (a lone bishop can be shut in).
bool FarFromZugzwang(int color) {
    int material = 0;
    for (int i = 1; i <= lastNonPawnSlot[color]; ++i) {
        const int16_t p = pieceTable[color][i].piece;
        if (p != 0 && p != pawn) material += kPieceValue[p];
    }
    return material > kPieceValue[bishop];
}

bool IsQuiet(const ChessMove& m) { return !m.captured && !(m.special && m.piece != king); }
bool IsPromotion(const ChessMove& m) { return m.special && m.piece != king && m.piece != pawn; }

int16_t ToTable(int v, int ply) {
    if (v >= kMateBound) return static_cast<int16_t>(v + ply * 128);
    if (v <= -kMateBound) return static_cast<int16_t>(v - ply * 128);
    return static_cast<int16_t>(v);
}
int16_t FromTable(int v, int ply) {
    if (v >= kMateBound) return static_cast<int16_t>(v - ply * 128);
    if (v <= -kMateBound) return static_cast<int16_t>(v + ply * 128);
    return static_cast<int16_t>(v);
}

// A pawn of opponent guards the square: a piece worth more than a pawn beyond what it takes
// there loses the exchange, whatever follows.
bool DefendedByPawn(int square) {
    const int b = square - kPawnStep[opponent];
    for (int from : {b - 1, b + 1})
        if (IsOnBoard(from) && board[from].piece == pawn && board[from].color == opponent) return true;
    return false;
}

// Fills the ply's list with the moves of player: all of them, or only captures and
// promotions for the horizon. Returns the count.
int GenerateScored(int ply, bool capturesOnly, const ChessMove& tableMove) {
    auto& list = moveLists[ply];
    int n = 0;
    ChessMove m{};
    auto add = [&] {
        if (n < kMaxMoves) list[n++].move = m;
        return false;
    };
    for (int i = lastUsedSlot[player]; i >= 0; --i) {
        const PieceEntry& p = pieceTable[player][i];
        if (p.piece != 0) ProduceCapturesFrom(p.square, m, add);
    }
    ProduceEnPassant(m, add);
    if (capturesOnly) {
        for (int i = lastUsedSlot[player]; i > 0; --i) {
            const PieceEntry& p = pieceTable[player][i];
            if (p.piece == pawn && OnSecondRank(p.square, 1 - player)) ProduceNonCaptures(p.square, m, add);
        }
    } else {
        if (rightsAt[ply] & (player == white ? 3 : 12)) ProduceCastlings(m, add);
        for (int i = lastUsedSlot[player]; i >= 0; --i)
            if (pieceTable[player][i].piece) ProduceNonCaptures(pieceTable[player][i].square, m, add);
    }
    for (int i = 0; i < n; ++i) {
        const ChessMove& c = list[i].move;
        int32_t score;
        if (MovesEqual(c, tableMove))
            score = 1 << 30;
        else if (!IsQuiet(c)) {
            const int victim = c.captured ? kPieceValue[c.captured] : kPieceValue[pawn];
            const int attacker = board[c.from].piece;
            // Taking a piece worth as much as the taker (or a king's capture, which is legal
            // only when nothing takes back) loses nothing: the exchange is worked out only
            // for the others.
            const int exchange = attacker == king || IsPromotion(c) || victim >= kPieceValue[attacker] ? 0
                                 : kPieceValue[attacker] > victim + kPieceValue[pawn] && DefendedByPawn(c.to)
                                     ? -1
                                     : StaticExchange(c);
            score = (exchange >= 0 ? 1 << 28 : -(1 << 20)) + victim * 8 - kPieceValue[attacker] / 64 +
                    (IsPromotion(c) ? kPieceValue[c.piece] : 0);
            if (capturesOnly && exchange < 0 && !IsPromotion(c)) score = -(1 << 29);  // not tried at the horizon
        } else if (MovesEqual(c, killers[ply][0]))
            score = (1 << 27) + 1;
        else if (MovesEqual(c, killers[ply][1]))
            score = 1 << 27;
        else
            score = quietHistory[player][c.from & 127][c.to & 127];
        list[i].score = score;
    }
    return n;
}

// Moves the best scored move from i on to place i.
const ChessMove& PickNext(int ply, int i, int n) {
    auto& list = moveLists[ply];
    int best = i;
    for (int j = i + 1; j < n; ++j)
        if (list[j].score > list[best].score) best = j;
    std::swap(list[i], list[best]);
    return list[i].move;
}

// Makes the move of slot ply for player; false (and nothing changed) when it leaves the king
// in check. On success player and opponent are swapped, depth is ply + 1 and the child's
// static value, key and rights are set.
bool MakeSearchMove(int ply) {
    const ChessMove& m = HistorySlot(ply);
    const int16_t gain = MoveGain(m);
    CastlingBits rights = rightsAt[ply];
    const uint64_t change = KeyChangeOfMove(m, rights);
    PerformMove(m, 0);
    if (MayExposeKing(m, checkAt[ply] != 0) && AttacksSquare(opponent, KingSquare(player))) {
        PerformMove(m, 1);
        return false;
    }
    std::swap(player, opponent);
    depth = static_cast<int8_t>(ply + 1);
    staticValue[ply + 1] = static_cast<int16_t>(-(staticValue[ply] + gain));
    rightsAt[ply + 1] = rights;
    uint64_t key = keyAt[ply] ^ change;
    if (enPassantAt[ply] >= 0) key ^= EnPassantKey(enPassantAt[ply]);
    enPassantAt[ply + 1] = static_cast<int8_t>(EnPassantFile());
    if (enPassantAt[ply + 1] >= 0) key ^= EnPassantKey(enPassantAt[ply + 1]);
    keyAt[ply + 1] = key;
    contextAt[ply + 1] = contextAt[ply];
    checkAt[ply + 1] = -1;
    return true;
}

void UnmakeSearchMove(int ply) {
    depth = static_cast<int8_t>(ply);
    std::swap(player, opponent);
    PerformMove(HistorySlot(ply), 1);
}

// The position at ply occurred before within the search, with only reversible moves between.
bool RepeatsInSearch(int ply) {
    for (int p = ply - 1; p >= 0 && IsReversible(HistorySlot(p)); --p)
        if ((ply - p) % 2 == 0 && (ply - p) >= 4 && keyAt[p] == keyAt[ply]) return true;
    return false;
}

// After the reply to a root move (the position at ply 2): a third repetition is a draw;
// otherwise near a repetition or the fifty-move limit a quarter of the first iteration's
// root score per step goes to the side behind. Returns true for the draw; the shift is in
// the child's static value and its key context.
bool DrawRuleAtReply(int ply) {
    // The history's counts look back from the move of slot depth.
    const int8_t childDepth = depth;
    depth = static_cast<int8_t>(ply);
    const int f = FiftyMoveCount(), r = RepetitionCount(0);
    depth = childDepth;
    if (r >= 3) return true;
    const int k = f >= 96 ? 3 : r >= 2 ? 2 : f >= 20 ? 1 : 0;
    const int shift = (firstIterationValue / 4) * k;  // ahead at the root: avoid the draw; behind: seek it
    if (shift) {
        staticValue[2] = static_cast<int16_t>(staticValue[2] - shift);
        contextAt[2] ^= Mix(0x4472617700000000ull + static_cast<uint32_t>(shift));
    }
    return false;
}

void StoreLine(int ply, const ChessMove& m) {
    MoveLine& line = lines[ply];
    line[ply] = m;
    int i = ply + 1;
    if (ply + 1 <= kMaxPly)
        for (; i <= kMaxPly && IsMove(lines[ply + 1][i]); ++i) line[i] = lines[ply + 1][i];
    if (i <= kMaxPly) line[i] = kNoMove;
}

void UpdateHistory(const ChessMove& m, int bonus) {
    int32_t& h = quietHistory[player][m.from & 127][m.to & 127];
    h += bonus - h * std::abs(bonus) / 16384;
}

void NoteCutoff(int ply, const ChessMove& m, int plies, const ChessMove* triedQuiets, int triedCount) {
    if (!IsQuiet(m)) return;
    auto& k = killers[ply];
    if (!MovesEqual(m, k[0])) {
        k[1] = k[0];
        k[0] = m;
    }
    // The move that refuted the position gains, the quiet moves tried before it lose, and
    // every score stays within the scale (each change is the smaller the nearer it is).
    const int bonus = std::min(plies * plies, 400);
    UpdateHistory(m, bonus);
    for (int i = 0; i < triedCount; ++i) UpdateHistory(triedQuiets[i], -bonus);
}

int16_t Search(int alpha, int beta, int plies, bool pvNode, bool nullAllowed);

// How many plies shallower the legal-th quiet move of a node with that depth is searched
// first: more the deeper the node and the later the move.
int LateMoveReduction(int plies, int legal) {
    static const auto table = [] {
        std::array<std::array<int8_t, 64>, 64> t{};
        for (int d = 1; d < 64; ++d)
            for (int n = 1; n < 64; ++n) t[d][n] = static_cast<int8_t>(0.5 + std::log(d) * std::log(n) / 2.2);
        return t;
    }();
    return table[std::min(plies, 63)][std::min(legal, 63)];
}

int16_t Quiesce(int alpha, int beta) {
    const int ply = depth;
    AddNode(nodes);
    selectiveDepth = std::max(selectiveDepth, ply);
    if (ply < kMaxPly) lines[ply][ply] = kNoMove;
    if (Interrupted()) return 0;
    int best = staticValue[ply];
    if (best >= beta || ply >= kMaxPly) return static_cast<int16_t>(best);
    const uint64_t key = TableKey(ply);
    ChessMove tableMove = kNoMove;
    // The horizon keeps what it found too: a bound that settles the window, and the capture
    // that was best.
    if (const TableEntry* e = ProbeTable(key)) {
        const int v = FromTable(e->value, ply);
        if ((e->bound() == Bound::Lower && v >= beta) || (e->bound() == Bound::Upper && v <= alpha) ||
            e->bound() == Bound::Exact)
            return static_cast<int16_t>(v);
        if (!IsQuiet(e->move) && IsPseudoLegal(e->move)) tableMove = e->move;
    }
    const int startAlpha = alpha;
    alpha = std::max(alpha, best);
    const int n = GenerateScored(ply, true, tableMove);
    ChessMove bestMove = kNoMove;
    for (int i = 0; i < n; ++i) {
        const ChessMove m = PickNext(ply, i, n);
        if (moveLists[ply][i].score <= -(1 << 29)) break;  // losing captures and all after them
        const int gained = m.captured ? kPieceValue[m.captured] : kPieceValue[pawn];
        if (!IsPromotion(m) && best + gained + 512 <= alpha) continue;  // cannot reach the window
        HistorySlot(ply) = m;
        if (!MakeSearchMove(ply)) continue;
        const int v = -Search(-beta, -alpha, 0, false, false);  // a check is answered in full
        UnmakeSearchMove(ply);
        if (stopSearch) return 0;
        if (v > best) {
            best = v;
            if (v > alpha) {
                alpha = v;
                bestMove = m;
                StoreLine(ply, m);
                if (v >= beta) break;
            }
        }
    }
    const Bound bound = best >= beta ? Bound::Lower : best > startAlpha ? Bound::Exact : Bound::Upper;
    StoreInTable(key, 0, ToTable(best, ply), bound, bestMove);
    return static_cast<int16_t>(best);
}

// The child of the move just made at ply (depth is ply + 1): its value for the mover.
int16_t SearchChild(int alpha, int beta, int plies, bool pvNode) {
    return static_cast<int16_t>(-Search(-beta, -alpha, plies, pvNode, true));
}

int16_t Search(int alpha, int beta, int plies, bool pvNode, bool nullAllowed) {
    const int ply = depth;
    const bool inCheck = checkAt[ply] >= 0 ? checkAt[ply] != 0 : InCheck();
    checkAt[ply] = inCheck;
    if (plies <= 0 && !inCheck) return Quiesce(alpha, beta);
    AddNode(nodes);
    selectiveDepth = std::max(selectiveDepth, ply);
    lines[ply][ply] = kNoMove;
    if (Interrupted()) return 0;
    if (ply >= kMaxPly) return staticValue[ply];
    plies = std::max(plies, 1);

    // No line from here can beat a mate found nearer the root.
    alpha = std::max<int>(alpha, MateValue(ply));
    beta = std::min<int>(beta, -MateValue(ply + 1));
    if (alpha >= beta) return static_cast<int16_t>(alpha);

    const uint64_t key = TableKey(ply);
    ChessMove tableMove = kNoMove;
    if (const TableEntry* e = ProbeTable(key)) {
        tableMove = e->move;
        if (!IsPseudoLegal(tableMove)) tableMove = kNoMove;
        if (!pvNode && e->depth >= plies) {
            const int v = FromTable(e->value, ply);
            if (e->bound() == Bound::Exact || (e->bound() == Bound::Lower && v >= beta) ||
                (e->bound() == Bound::Upper && v <= alpha))
                return static_cast<int16_t>(v);
        }
    }

    const int eval = staticValue[ply];
    if (!pvNode && !inCheck && std::abs(beta) < kMateBound) {
        // Far above the window near the horizon: the side to move keeps it.
        if (plies <= 3 && eval - 320 * plies >= beta) return static_cast<int16_t>(eval);
        // Let the other side move twice: still above the window, this position is too good.
        if (nullAllowed && plies >= 2 && eval >= beta && FarFromZugzwang(player)) {
            const int reduction = plies >= 7 ? 3 : 2;
            HistorySlot(ply) = kNoMove;
            pawnFilesByPly[ply + 1] = pawnFilesByPly[ply];
            std::swap(player, opponent);
            depth = static_cast<int8_t>(ply + 1);
            staticValue[ply + 1] = static_cast<int16_t>(-eval);
            rightsAt[ply + 1] = rightsAt[ply];
            enPassantAt[ply + 1] = -1;
            keyAt[ply + 1] = keyAt[ply] ^ BlackToMoveKey() ^ (enPassantAt[ply] >= 0 ? EnPassantKey(enPassantAt[ply]) : 0);
            contextAt[ply + 1] = contextAt[ply];
            checkAt[ply + 1] = -1;
            const int v = -Search(-beta, -beta + 1, plies - 1 - reduction, false, false);
            depth = static_cast<int8_t>(ply);
            std::swap(player, opponent);
            if (stopSearch) return 0;
            if (v >= beta) return static_cast<int16_t>(v >= kMateBound ? beta : v);
        }
    }

    // Without a move from the table the node is searched a ply shallower.
    if (!IsMove(tableMove) && plies >= 4) --plies;
    // The table's move is tried before the others are generated: it often refutes the
    // position alone. In the generated list it comes first again and is passed over.
    const bool tableFirst = IsMove(tableMove);
    int n = 0;
    bool generated = false;
    const int startAlpha = alpha;
    int best = -kInfinity, legal = 0;
    std::array<ChessMove, 64> triedQuiets;
    int triedCount = 0;
    ChessMove bestMove = kNoMove;
    for (int i = tableFirst ? -1 : 0;; ++i) {
        ChessMove m = tableMove;
        int32_t order = 1 << 30;
        if (i >= 0) {
            if (!generated) {
                n = GenerateScored(ply, false, tableMove);
                generated = true;
            }
            if (i >= n) break;
            m = PickNext(ply, i, n);
            order = moveLists[ply][i].score;
            if (tableFirst && MovesEqual(m, tableMove)) continue;
        }
        HistorySlot(ply) = m;
        if (!MakeSearchMove(ply)) continue;
        ++legal;
        const bool givesCheck = GivesCheck(m);
        checkAt[ply + 1] = givesCheck;
        // A check, or a pawn that reaches the seventh rank, is followed one ply further, as
        // long as the line is not twice the iteration's depth.
        int childPlies = plies - 1;
        if (ply < 2 * iterationDepth && (givesCheck || (m.piece == pawn && OnSecondRank(m.to, player))))
            childPlies = plies;
        const bool quiet = IsQuiet(m) && !givesCheck;
        if (quiet && !inCheck && !pvNode && legal > 1 && std::abs(alpha) < kMateBound) {
            // Near the horizon a quiet move far below the window is not looked at, nor are
            // the last of many quiet moves.
            if ((plies <= 2 && eval + 200 + 200 * plies <= alpha) ||
                (plies <= 3 && order < (1 << 27) && legal > 3 + plies * plies)) {
                UnmakeSearchMove(ply);
                continue;
            }
        }
        int v;
        if (ply == 1 && DrawRuleAtReply(ply))
            v = 0;
        else if (ply >= 3 && RepeatsInSearch(ply + 1))
            v = 0;
        else if (legal == 1)
            v = SearchChild(alpha, beta, childPlies, pvNode);
        else {
            // Late quiet moves are searched shallower first.
            int reduction = 0;
            if (quiet && !inCheck && plies >= 3 && legal > (pvNode ? 4 : 2) && order < (1 << 27))
                reduction = std::clamp(LateMoveReduction(plies, legal) - (pvNode ? 1 : 0), 1, childPlies - 1);
            v = SearchChild(alpha, alpha + 1, childPlies - reduction, false);
            if (!stopSearch && v > alpha && reduction) v = SearchChild(alpha, alpha + 1, childPlies, false);
            if (!stopSearch && v > alpha && v < beta && pvNode) v = SearchChild(alpha, beta, childPlies, true);
        }
        UnmakeSearchMove(ply);
        if (stopSearch) return 0;
        if (v > best) {
            best = v;
            bestMove = m;
            if (v > alpha) {
                alpha = v;
                StoreLine(ply, m);
                if (v >= beta) {
                    NoteCutoff(ply, m, plies, triedQuiets.data(), triedCount);
                    break;
                }
            }
        }
        if (IsQuiet(m) && triedCount < static_cast<int>(triedQuiets.size())) triedQuiets[triedCount++] = m;
    }
    if (legal == 0) return inCheck ? MateValue(ply) : 0;
    const Bound bound = best >= beta ? Bound::Lower : best > startAlpha ? Bound::Exact : Bound::Upper;
    StoreInTable(key, plies, ToTable(best, ply), bound, bound == Bound::Upper ? kNoMove : bestMove);
    return static_cast<int16_t>(best);
}

// The root's legal moves in the order of the last iteration, best first.
struct RootMove {
    ChessMove move;
    int16_t value;
    int16_t noise;
    bool excluded;  // taken by an earlier line of this iteration
};
std::vector<RootMove> rootMoves;

void CollectRootMoves() {
    rootMoves.clear();
    depth = 0;
    staticValue[0] = rootValue;
    keyAt[0] = PositionKey();
    rightsAt[0] = CurrentCastlingBits();
    enPassantAt[0] = static_cast<int8_t>(EnPassantFile());
    // Older searches' values are taken as they stand (the tables tuned to their root positions
    // differ a little from this one's), but not across evaluations of another kind: a level
    // that sees less, or the refined one, keeps its values apart.
    contextAt[0] = evaluationSight == 16 && !evaluationRefined
                       ? 0
                       : Mix(0x4576616c00000000ull + static_cast<uint64_t>(evaluationSight) * 2 + evaluationRefined);
    checkAt[0] = InCheck();
    const TableEntry* e = ProbeTable(keyAt[0]);
    const int n = GenerateScored(0, false, e && IsPseudoLegal(e->move) ? e->move : kNoMove);
    for (int i = 0; i < n; ++i) {
        const ChessMove m = PickNext(0, i, n);
        HistorySlot(0) = m;
        if (!MakeSearchMove(0)) continue;
        UnmakeSearchMove(0);
        rootMoves.push_back({m, 0, 0, false});
    }
    rootLegalMoves = static_cast<int16_t>(rootMoves.size());
    if (!rootMoveFilter.empty()) {
        std::vector<RootMove> kept;
        for (const RootMove& r : rootMoves)
            for (const ChessMove& f : rootMoveFilter)
                if (MovesEqual(r.move, f)) kept.push_back(r);
        if (!kept.empty()) {
            rootMoves = kept;
            if (rootLegalMoves > 1) rootLegalMoves = std::max<int16_t>(2, static_cast<int16_t>(kept.size()));
        }
    }
}

// One pass over the root moves within the window; the best of those not excluded goes to
// the front. Returns its value (at most alpha when none beat it).
int16_t SearchRoot(int alpha, int beta, int plies, MoveLine& line) {
    depth = 0;
    int best = -kInfinity;
    int searched = 0;
    for (size_t i = 0; i < rootMoves.size(); ++i) {
        RootMove& r = rootMoves[i];
        if (r.excluded) continue;
        const ChessMove m = r.move;
        HistorySlot(0) = m;
        MakeSearchMove(0);
        staticValue[1] = static_cast<int16_t>(staticValue[1] - r.noise);
        if (r.noise) contextAt[1] ^= Mix(0x4e6f697365000000ull + static_cast<uint32_t>(r.noise));
        const bool givesCheck = GivesCheck(m);
        checkAt[1] = givesCheck;
        const int childPlies = givesCheck ? plies : plies - 1;
        int v;
        if (scoringAllRootMoves || searched == 0) {
            v = SearchChild(scoringAllRootMoves ? -kInfinity : alpha, scoringAllRootMoves ? kInfinity : beta,
                            childPlies, true);
        } else {
            v = SearchChild(alpha, alpha + 1, childPlies, false);
            if (!stopSearch && v > alpha && v < beta) v = SearchChild(alpha, beta, childPlies, true);
        }
        UnmakeSearchMove(0);
        ++searched;
        if (stopSearch) break;
        r.value = static_cast<int16_t>(v);
        if (v > best || scoringAllRootMoves) {
            if (v > best) best = v;
            if (v > alpha || searched == 1) {
                StoreLine(0, m);
                if (!scoringAllRootMoves) {
                    line = lines[0];
                    // The new best goes to the front; the others keep their order.
                    std::rotate(rootMoves.begin(), rootMoves.begin() + static_cast<long>(i),
                                rootMoves.begin() + static_cast<long>(i) + 1);
                }
                if (v > alpha && !scoringAllRootMoves) alpha = v;
            }
            if (v >= beta && !scoringAllRootMoves) break;
        }
    }
    return static_cast<int16_t>(best);
}

void ClearOrdering() {
    for (auto& k : killers) k = {kNoMove, kNoMove};
    for (auto& side : quietHistory)
        for (auto& from : side) from.fill(0);
}

// What every search starts afresh: move ordering, the table's generation and the replies'
// key, the evaluation tuned to the root.
void StartTablesAndOrdering() {
    ClearOrdering();
    StartTableGeneration();
    NewSearchKey();
    TunePositionalValues();
}

void StartSearch() {
    ResetNodes(nodes);
    stopSearch = 0;
    stopAfterFirstIteration = 0;
    selectiveDepth = 0;
    StartTablesAndOrdering();
}

// One iteration at the depth: each line with an aspiration window around the last value of
// the line, widened where the value falls outside it.
void SearchIteration(int plies) {
    std::vector<PvLine> found;
    for (RootMove& r : rootMoves) r.excluded = false;
    const int wanted = std::min<int>(multiPvLines, static_cast<int>(rootMoves.size()));
    for (int k = 0; k < wanted; ++k) {
        const int previous = k < static_cast<int>(pvLines.size()) ? pvLines[k].value : bestLineValue;
        int window = plies >= 4 && std::abs(previous) < kMateBound ? 48 : kInfinity;
        MoveLine line = k == 0 ? bestLine : MoveLine{};
        if (k > 0) line.fill(kNoMove);
        int16_t v;
        for (;;) {
            const bool open = window >= kInfinity;
            const int alpha = open ? -kInfinity : std::max(-kInfinity, previous - window);
            const int beta = open ? kInfinity : std::min(kInfinity, previous + window);
            v = SearchRoot(alpha, beta, plies, line);
            if (stopSearch) break;
            if ((v <= alpha && alpha > -kInfinity) || (v >= beta && beta < kInfinity)) {
                window = window >= 1024 ? kInfinity : window * 4;
                continue;
            }
            break;
        }
        if (stopSearch && found.empty() && k == 0) {
            // Cut short: the best line so far stands (its move was searched first).
            if (IsMove(line[0])) {
                bestLine = line;
                if (v > -kInfinity) bestLineValue = v;
            }
            break;
        }
        if (stopSearch) break;
        found.push_back({line, v});
        if (k == 0) {
            bestLine = line;
            bestLineValue = v;
        }
        for (RootMove& r : rootMoves)
            if (MovesEqual(r.move, line[0])) r.excluded = true;
    }
    if (!found.empty()) pvLines = found;
    for (RootMove& r : rootMoves) r.excluded = false;
    // The lines' moves stay in front, in their order.
    for (int k = static_cast<int>(pvLines.size()) - 1; k >= 0; --k) {
        const auto it = std::find_if(rootMoves.begin(), rootMoves.end(),
                                     [&](const RootMove& r) { return MovesEqual(r.move, pvLines[k].line[0]); });
        if (it != rootMoves.end()) std::rotate(rootMoves.begin(), it, it + 1);
    }
}

}  // namespace

void FindMove(int maxIterations) {
    ResetClock(searchClock);
    StartClock(searchClock);
    StartSearch();
    UpdateClock(searchClock);
    iterationDepth = 0;
    bestLine.fill(kNoMove);
    bestLineValue = rootValue;
    pvLines.clear();
    CollectRootMoves();
    for (RootMove& r : rootMoves) r.noise = RootNoise(playingLevel, EngineRandom());
    if (rootMoves.empty()) {
        bestLineValue = InCheck() ? MateValue(0) : 0;
        iterationDepth = 1;
        searchFront->ReportIteration();
    }
    while (!rootMoves.empty()) {
        if (iterationDepth <= 1) firstIterationValue = bestLineValue;
        ++iterationDepth;
        SearchIteration(iterationDepth);
        if (stopAfterFirstIteration) stopSearch = 1;
        searchFront->ReportIteration();
        if (stopSearch || TimeIsUp() || iterationDepth >= maxIterations || rootLegalMoves <= 1 ||
            std::abs(bestLineValue) >= kMateBound || OverNodeCap())
            break;
    }
    depth = 0;
    // A finished search on the user's time waits for the user.
    while (!thinkingOwnMove && !stopSearch) {
        searchFront->WaitForCommand();
        if (searchFront->CommandPending()) ActOnCommand();
    }
    UpdateClock(searchClock);
}

namespace {

template <class... T>
std::tuple<T...> CopyOf(const std::tuple<T&...>& state) {
    return std::tuple<T...>(state);
}

// What a search for another purpose than the game's move changes and puts back.
auto BudgetSearchSettings() {
    return std::tie(playingLevel, evaluationSight, thinkingOwnMove, pondering, gameSideToMove, wantedSeconds,
                    searchNodeCap, depth);
}
auto SearchResults() {
    return std::tie(bestLine, bestLineValue, iterationDepth, firstIterationValue, rootLegalMoves, selectiveDepth,
                    pvLines, rootMoves);
}

}  // namespace

SearchResult SearchWithBudget(int maxDepth, uint64_t nodeBudget) {
    const auto saved = CopyOf(BudgetSearchSettings());
    playingLevel = 9;  // no root noise
    evaluationSight = 16;
    gameSideToMove = player;
    thinkingOwnMove = 1;
    pondering = 0;
    wantedSeconds = 1e9;
    searchNodeCap = nodeBudget;
    depth = 0;
    FindMove(maxDepth > 0 ? std::min(maxDepth, kMaxPly) : kMaxPly);
    const SearchResult result{bestLine[0], bestLineValue, iterationDepth, TotalNodes(nodes), bestLine};
    BudgetSearchSettings() = saved;
    return result;
}

std::vector<RootScore> ScoreRootMoves(int plies) {
    std::vector<RootScore> scores;
    if (stopSearch) return scores;  // the move's time is up, or a command stopped it
    const auto saved = CopyOf(SearchResults());
    const int16_t firstValue = bestLineValue;
    // The slip's search is part of the move's: the clock and the node count run on.
    stopAfterFirstIteration = 0;
    StartTablesAndOrdering();
    firstIterationValue = firstValue;
    iterationDepth = static_cast<int16_t>(std::max(plies, 2));  // no first-iteration leniency for stops
    CollectRootMoves();
    for (RootMove& r : rootMoves) r.noise = RootNoise(playingLevel, EngineRandom());
    scoringAllRootMoves = true;
    MoveLine line{};
    SearchRoot(-kInfinity, kInfinity, std::max(plies, 1), line);
    scoringAllRootMoves = false;
    if (!stopSearch)
        for (const RootMove& r : rootMoves) scores.push_back({r.move, r.value});
    depth = 0;
    SearchResults() = saved;
    return scores;
}
