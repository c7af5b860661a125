#include "engine/search.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/evaluate.h"
#include "engine/movegen.h"
#include "engine/game_state.h"
#include "engine/search_front.h"

std::array<std::array<ChessMove, 2>, kMaxPly + 1> killerMoves{};
std::array<int16_t, kMaxPly + 2> inCheckAtPly{};
std::array<int8_t, kMaxPly + 3> pawnOnSeventh{};
std::array<SearchFrame, kMaxPly + 1> searchFrames{};
SearchInfo rootInfo{};
int16_t rootAlpha = 0;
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

// A stop asked for during the first iteration, which always completes; it takes effect at
// the iteration's end.
int16_t stopAfterFirstIteration = 0;

// Scoring every root move with a full window (ScoreRootMoves): the root keeps its window
// open, records each move's value, and neither the user nor the clock is looked at.
std::vector<RootScore>* rootScores = nullptr;

bool OverNodeCap() { return searchNodeCap && TotalNodes(nodes) >= searchNodeCap; }

constexpr int16_t MateValue(int d) { return static_cast<int16_t>(d * 128 - 32000); }

// A line's entry past its last ply reads as no move.
const ChessMove& LineMove(const MoveLine& line, int i) { return i <= kMaxPly ? line[i] : kNoMove; }

bool TryMove(SearchFrame& frame);
int16_t SearchNode(int16_t alpha, int16_t beta, int16_t plies, const SearchInfo& info, MoveLine& line);

void InitSearch() {
    for (auto& k : killerMoves) k = {kNoMove, kNoMove};
    inCheckAtPly[0] = 0;
    pawnOnSeventh[0] = pawnOnSeventh[1] = -1;
    for (int c = white; c <= black; ++c)
        for (int s = kSeventhRankStart[c]; s < kSeventhRankStart[c] + 8; ++s)
            if (board[s].piece == pawn && board[s].color == c)
                pawnOnSeventh[c == player ? 0 : 1] = static_cast<int8_t>(s);
}

// Takes the search line off the board, lets the front end act on the command with the game
// position standing, and puts the line back.
void ActOnCommand() {
    const int rootDepth = depth;
    while (depth > 0) {
        --depth;
        std::swap(player, opponent);
        PerformMove(HistorySlot(depth), 1);
    }
    --depth;
    if (pondering) TakeBackMove(HistorySlot(depth));
    searchFront->HandleCommandDuringSearch();
    if (pondering) MakeMove(HistorySlot(depth + 1));
    ++depth;
    while (depth < rootDepth) {
        PerformMove(HistorySlot(depth), 0);
        std::swap(player, opponent);
        ++depth;
    }
}

bool TimeIsUp() {
    if (!thinkingOwnMove) return false;
    UpdateClock(searchClock);
    return searchClock.elapsed >= wantedSeconds;
}

bool AlreadyTried(const SearchFrame& frame) {
    const int d = depth;
    if (frame.stage == 0) return false;
    if (MovesEqual(HistorySlot(d), (*frame.resultLine)[d])) return true;
    return !frame.quiescent && frame.stage != 2 &&
           (MovesEqual(HistorySlot(d), killerMoves[d][0]) || MovesEqual(HistorySlot(d), killerMoves[d][1]));
}

// A move whose value cannot reach the window: the node's best takes it and it is dropped.
bool CutBelowWindow(SearchFrame& frame, int16_t v) {
    if (v > frame.lowBound) return false;
    frame.bestValue = std::max(frame.bestValue, v);
    return true;
}

// Scores the move of slot depth and makes it; true when it is rejected (not on the board).
bool ScoreAndMakeMove(SearchFrame& frame) {
    const int d = depth;
    const ChessMove& m = HistorySlot(d);
    AddNode(nodes);
    frame.childPlies = static_cast<int16_t>(frame.plies - 1);
    // The first iteration's captures at the horizon only win material, or take back.
    if (iterationDepth <= 1 && frame.quiescent && d >= 2 && frame.stage != 1 && m.captured &&
        m.captured >= board[m.from].piece && HistorySlot(d - 2).to != m.from)
        return true;
    frame.passDown.moveValue = static_cast<int16_t>(MoveGain(m) - frame.inherited.moveValue);
    inCheckAtPly[d + 1] = PieceAttacksSquare(m.piece, player, m.to, KingSquare(opponent));
    if (inCheckAtPly[d + 1]) frame.childPlies = frame.plies;
    pawnOnSeventh[d + 2] = pawnOnSeventh[d];
    if (m.piece == pawn && (m.to < 0x18 || m.to >= 0x60)) {
        pawnOnSeventh[d + 2] = m.to;
        frame.childPlies = frame.plies;
    }
    if (frame.childPlies <= 0 && !inCheckAtPly[d + 1] && d > 0 && CutBelowWindow(frame, frame.passDown.moveValue))
        return true;
    PerformMove(m, 0);
    if (AttacksSquare(opponent, KingSquare(player))) {
        PerformMove(m, 1);
        return true;
    }
    const int pawnSquare = pawnOnSeventh[d + 2];
    if (pawnSquare >= 0 && !(board[pawnSquare].piece == pawn && board[pawnSquare].color == player))
        pawnOnSeventh[d + 2] = -1;
    if (d == 0) {
        ++rootLegalMoves;
        frame.passDown.moveValue =
            static_cast<int16_t>(frame.passDown.moveValue + RootNoise(playingLevel, EngineRandom()));
    }
    frame.passDown.positionValue = frame.passDown.moveValue;
    return false;
}

// After the move is made: true when it ends in a draw and is not searched further.
bool IsDrawAfterMove(SearchFrame& frame) {
    const int d = depth;
    if (d == 1) {
        const int f = FiftyMoveCount(), r = RepetitionCount(0);
        if (r >= 3) {
            frame.passDown.positionValue = 0;
            return true;
        }
        const int k = f >= 96 ? 3 : r >= 2 ? 2 : f >= 20 ? 1 : 0;
        const int shift = (firstIterationValue / 4) * k;  // ahead at the root: avoid the draw; behind: seek it
        frame.passDown.moveValue = static_cast<int16_t>(frame.passDown.moveValue + shift);
        frame.passDown.positionValue = static_cast<int16_t>(frame.passDown.positionValue + shift);
    } else if (d >= 3 && RepetitionCount(1) >= 2) {
        frame.passDown.positionValue = 0;
        return true;
    }
    return false;
}

void StoreLine(SearchFrame& frame) {
    const int d = depth;
    *frame.resultLine = frame.childLine;
    (*frame.resultLine)[d] = HistorySlot(d);
    if (d == 0) bestLineValue = frame.bestValue;
}

// Remembers a move that did well at this ply, unless it took back on the last move's square.
void StoreKiller(const ChessMove& m) {
    const int d = depth;
    if (!IsMove(m) || m.to == HistorySlot(d - 1).to || board[m.from].color != player || board[m.from].piece == 0)
        return;
    auto& k = killerMoves[d];
    if (!IsMove(k[0]) || MovesEqual(m, k[1])) {
        k[1] = k[0];
        k[0] = m;
    } else if (!MovesEqual(m, k[0])) {
        k[1] = m;
    }
}

// Tries the move in slot depth; true for a cut-off or a stop.
bool TryMove(SearchFrame& frame) {
    const int d = depth;
    ChessMove& cur = HistorySlot(d);
    if (AlreadyTried(frame)) return false;
    if (d < kMaxPly) {
        frame.childLine[d + 1] = kNoMove;
        if (frame.stage == 0) frame.childLine = *frame.resultLine;  // the child inherits the rest of the line
    }
    frame.passDown.onPv = 0;
    frame.nullWindow = 0;
    if (frame.inherited.onPv) {
        if (frame.stage == 0)
            frame.passDown.onPv = IsMove(LineMove(*frame.resultLine, d + 1));
        else
            frame.nullWindow = frame.bestValue >= frame.lowBound;
    }
    for (;;) {
        if (ScoreAndMakeMove(frame)) return false;
        if (!IsDrawAfterMove(frame) && d < kMaxPly) {
            std::swap(player, opponent);
            depth = static_cast<int8_t>(d + 1);
            const int16_t v =
                frame.nullWindow
                    ? SearchNode(static_cast<int16_t>(-frame.lowBound - 1), static_cast<int16_t>(-frame.lowBound),
                                 frame.childPlies, frame.passDown, frame.childLine)
                    : SearchNode(static_cast<int16_t>(-frame.highBound), static_cast<int16_t>(-frame.lowBound),
                                 frame.childPlies, frame.passDown, frame.childLine);
            frame.passDown.positionValue = static_cast<int16_t>(-v);
            depth = static_cast<int8_t>(d);
            std::swap(player, opponent);
        }
        PerformMove(cur, 1);
        if (stopSearch) return true;
        if (rootScores) {
            if (d == 0) {
                rootScores->push_back({cur, frame.passDown.positionValue});
                return false;
            }
        } else {
            const int16_t wasThinkingOwnMove = thinkingOwnMove;
            searchFront->PollForCommand();
            if (searchFront->CommandPending()) ActOnCommand();
            if (!stopSearch && thinkingOwnMove && (d == 0 || !wasThinkingOwnMove)) {
                UpdateClock(searchClock);
                // A search that is failing low goes on until the iteration ends.
                if (bestLineValue > rootAlpha) stopSearch = searchClock.elapsed >= 1.5 * wantedSeconds;
            }
            // The level's budget of nodes; on the user's time it ends the search only between
            // iterations, so that a finished search still waits for the user.
            if (!stopSearch && thinkingOwnMove && iterationDepth > 1 && OverNodeCap()) stopSearch = 1;
        }
        if (thinkingOwnMove && iterationDepth <= 1 && stopSearch) {
            stopSearch = 0;
            stopAfterFirstIteration = 1;
        }

        frame.bestValue = std::max(frame.bestValue, frame.passDown.positionValue);
        if (MovesEqual(cur, (*frame.resultLine)[d])) StoreLine(frame);
        if (frame.bestValue <= frame.lowBound) return stopSearch;
        StoreLine(frame);
        if (frame.bestValue >= frame.highBound) return true;
        // On the principal line a later move must beat the best by more than 8.
        if (frame.plies >= 2 && frame.inherited.onPv && !frame.nullWindow)
            frame.bestValue =
                std::min(static_cast<int16_t>(frame.bestValue + 8), static_cast<int16_t>(frame.highBound - 1));
        frame.lowBound = frame.bestValue;
        if (!frame.nullWindow || stopSearch) return stopSearch;
        frame.nullWindow = 0;  // it beat the one-point window: search it again with the full one
    }
}

// The move stages of a node, each ending the node at a cut-off.
void SearchMoves(SearchFrame& frame) {
    const int d = depth;
    ChessMove& cur = HistorySlot(d);
    frame.currentMove = &cur;
    auto tryIt = [&frame] { return TryMove(frame); };

    frame.stage = 0;
    if (IsMove((*frame.resultLine)[d])) {
        cur = (*frame.resultLine)[d];
        if (TryMove(frame)) return;
    }

    frame.lastMove = &HistorySlot(d - 1);
    const ChessMove last = *frame.lastMove;
    frame.stage = 1;
    const bool recapture = IsMove(last) && last.piece != king && IsOnBoard(last.to) && board[last.to].piece &&
                           board[last.to].color == opponent;
    if (recapture && ProduceCaptures(last.to, cur, tryIt)) return;

    if (!frame.quiescent) {
        frame.stage = 2;
        for (int k = 0; k < 2; ++k) {
            const ChessMove killer = killerMoves[d][k];
            if (!IsMove(killer) || !IsPseudoLegal(killer)) continue;
            cur = killer;
            if (TryMove(frame)) return;
        }
    }

    frame.stage = 3;
    for (int i = 1; i <= lastUsedSlot[opponent]; ++i) {
        const PieceEntry& p = pieceTable[opponent][i];
        if (p.piece == 0 || (recapture && p.square == last.to)) continue;
        if (ProduceCaptures(p.square, cur, tryIt)) return;
    }
    if (frame.quiescent) {
        const int pawnSquare = pawnOnSeventh[d];
        if (pawnSquare >= 0 && board[pawnSquare].piece == pawn && board[pawnSquare].color == player &&
            ProduceNonCaptures(pawnSquare, cur, tryIt))
            return;
    } else {
        if (ProduceCastlings(cur, tryIt)) return;
        for (int i = lastUsedSlot[player]; i >= 0; --i)
            if (pieceTable[player][i].piece && ProduceNonCaptures(pieceTable[player][i].square, cur, tryIt)) return;
    }
    ProduceEnPassant(cur, tryIt);
}

int16_t SearchNode(int16_t alpha, int16_t beta, int16_t plies, const SearchInfo& info, MoveLine& line) {
    const int d = depth;
    selectiveDepth = std::max(selectiveDepth, d);
    SearchFrame& frame = searchFrames[d];
    frame.lowBound = alpha;
    frame.highBound = beta;
    frame.plies = plies;
    frame.inherited = info;
    frame.resultLine = &line;
    frame.quiescent = plies <= 0 && inCheckAtPly[d] == 0;
    if (frame.quiescent) {
        frame.bestValue = static_cast<int16_t>(-frame.inherited.positionValue);  // stand pat
        if (frame.bestValue > frame.lowBound) {
            frame.lowBound = frame.bestValue;
            if (frame.bestValue >= frame.highBound) return frame.bestValue;
        }
    } else {
        frame.bestValue = MateValue(d);
    }
    SearchMoves(frame);
    if (stopSearch) return frame.bestValue;
    if (frame.bestValue == MateValue(d) && !AttacksSquare(opponent, KingSquare(player))) return 0;  // stalemate
    StoreKiller((*frame.resultLine)[d]);
    return frame.bestValue;
}

int16_t SearchRoot(int16_t alpha, int16_t beta) {
    rootInfo.onPv = IsMove(bestLine[0]);
    rootLegalMoves = 0;
    const int16_t v = SearchNode(alpha, beta, iterationDepth, rootInfo, bestLine);
    if (rootLegalMoves == 0) bestLineValue = v;
    return v;
}

}  // namespace

void FindMove(int maxIterations) {
    ResetClock(searchClock);
    StartClock(searchClock);
    ResetNodes(nodes);
    stopSearch = 0;
    stopAfterFirstIteration = 0;
    selectiveDepth = 0;
    InitSearch();
    TunePositionalValues();
    UpdateClock(searchClock);
    rootInfo.moveValue = rootInfo.positionValue = static_cast<int16_t>(-rootValue);
    iterationDepth = 0;
    bestLine[0] = kNoMove;
    bestLineValue = rootValue;
    rootAlpha = 32767;
    for (;;) {
        if (iterationDepth <= 1) firstIterationValue = bestLineValue;
        rootAlpha = std::min(rootAlpha, static_cast<int16_t>(bestLineValue - 128));
        ++iterationDepth;
        const int16_t v = SearchRoot(rootAlpha, 32512);
        if (v <= rootAlpha && !stopSearch && rootLegalMoves > 0) {
            // The best move failed low: search again with the window below.
            bestLineValue = rootAlpha;
            SearchRoot(-32512, static_cast<int16_t>(rootAlpha - 16));
            if (rootLegalMoves != 1) rootLegalMoves = 2;  // a forced move is still played at once
        }
        if (stopAfterFirstIteration) stopSearch = 1;
        searchFront->ReportIteration();
        if (stopSearch || TimeIsUp() || iterationDepth >= maxIterations || rootLegalMoves <= 1 ||
            std::abs(bestLineValue) >= 28800 || OverNodeCap())
            break;
    }
    // A finished search on the user's time waits for the user.
    while (!thinkingOwnMove && !stopSearch) {
        searchFront->WaitForCommand();
        if (searchFront->CommandPending()) ActOnCommand();
    }
    UpdateClock(searchClock);
}

std::vector<RootScore> ScoreRootMoves(int plies) {
    std::vector<RootScore> scores;
    const MoveLine savedLine = bestLine;
    const int16_t savedValue = bestLineValue, savedDepth = iterationDepth, savedAlpha = rootAlpha,
                  savedFirstValue = firstIterationValue, savedLegalMoves = rootLegalMoves, savedStop = stopSearch;
    const NodeCount savedNodes = nodes;
    const int savedSelectiveDepth = selectiveDepth;
    InitSearch();
    TunePositionalValues();
    rootInfo = {0, static_cast<int16_t>(-rootValue), static_cast<int16_t>(-rootValue)};
    firstIterationValue = savedValue;
    iterationDepth = static_cast<int16_t>(std::max(plies, 2));  // no first-iteration rule for captures
    rootAlpha = -32512;
    stopSearch = 0;
    MoveLine line{};
    line.fill(kNoMove);
    rootScores = &scores;
    SearchNode(-32512, 32512, static_cast<int16_t>(std::max(plies, 1)), rootInfo, line);
    rootScores = nullptr;
    bestLine = savedLine;
    bestLineValue = savedValue;
    iterationDepth = savedDepth;
    rootAlpha = savedAlpha;
    firstIterationValue = savedFirstValue;
    rootLegalMoves = savedLegalMoves;
    stopSearch = savedStop;
    nodes = savedNodes;
    selectiveDepth = savedSelectiveDepth;
    return scores;
}
