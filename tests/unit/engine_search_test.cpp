// The search: mates, stalemate and checkmate at the root, forced moves, stops, the clock,
// reproducible results, the level's randomness, the deepest ply, and the draw rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fen.h"
#include "engine/movegen.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine/clock.h"
#include "engine_front.h"

namespace {

class EngineSearch : public ::testing::Test {
protected:
    void SetUp() override {
        testfront::reset();
        playingLevel = 2;
        SeedEngineRandom(1);
    }
};

bool IsLegal(const std::string& move) { return IsMove(FindMoveByText(move)); }

// The move is mate: made, the other side is in check with no legal move.
bool IsMate(const std::string& move) {
    PlayGameMove(FindMoveByText(move));
    return LegalMoves().empty() && AttacksSquare(opponent, KingSquare(player));
}

TEST_F(EngineSearch, FindsMateInOneAndTwo) {
    const struct {
        const char* fen;
        int depth;
        const char* best;  // "" when any mating move will do
        int value;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 3, "a1a8", 32000 - 128},
        {"6K1/8/6k1/8/8/8/8/r7 b - - 0 1", 3, "a1a8", 32000 - 128},
        {"k7/2P5/1K6/8/8/8/8/8 w - - 0 1", 3, "", 32000 - 128},
        // Zugzwang: every reply loses, so a null move must not stand in for one.
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 5, "a1a6", 32000 - 3 * 128},
        {"r7/8/8/8/8/1p6/PP6/KBk5 b - - 0 1", 5, "a8a3", 32000 - 3 * 128},
    };
    for (const auto& c : cases) {
        SetUpPosition(c.fen);
        const std::string best = ThinkToDepth(c.depth);
        EXPECT_EQ(bestLineValue, c.value) << c.fen;
        if (*c.best) {
            EXPECT_EQ(best, c.best) << c.fen;
        }
        if (c.value == 32000 - 128) {
            EXPECT_TRUE(IsMate(best)) << c.fen << " " << best;
        }
        EXPECT_LT(iterationDepth, c.depth + 1) << "a found mate ends the search";
    }
}

TEST_F(EngineSearch, StalemateAndCheckmateAtTheRoot) {
    SetUpPosition("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(ThinkToDepth(5), "0000");
    EXPECT_EQ(bestLineValue, 0);
    SetUpPosition("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(ThinkToDepth(5), "0000");
    EXPECT_EQ(bestLineValue, -32000);
}

TEST_F(EngineSearch, AForcedMoveIsPlayedAfterTheFirstIteration) {
    SetUpPosition("7k/8/8/8/8/8/1r6/K7 w - - 0 1");
    EXPECT_EQ(ThinkToDepth(10), "a1b2");
    EXPECT_EQ(iterationDepth, 1);
    SetUpPosition("7k/8/8/8/8/8/1q6/K7 w - - 0 1");  // the only move leaves White far behind
    EXPECT_EQ(ThinkToDepth(10), "a1b2");
    EXPECT_EQ(iterationDepth, 1);
}

// The chosen move is legal in the position, whatever the position.
TEST_F(EngineSearch, NeverPlaysAnIllegalMove) {
    std::vector<std::string> fens = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1",
        "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
        "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1",
    };
    for (const std::string& fen : fens) {
        SetUpPosition(fen);
        const std::string best = ThinkToDepth(4);
        EXPECT_TRUE(IsLegal(best)) << fen << " " << best;
    }
    // Along games the engine plays against itself.
    for (int game = 0; game < 3; ++game) {
        SetUpPosition(kStartFen);
        playingLevel = static_cast<int16_t>(game);
        for (int ply = 0; ply < 40 && !LegalMoves().empty(); ++ply) {
            const std::string best = ThinkToDepth(2 + ply % 3);
            ASSERT_TRUE(IsLegal(best)) << "game " << game << " ply " << ply << " " << best;
            PlayMoves(best);
        }
    }
}

TEST_F(EngineSearch, AStopAtOnceStillCompletesTheFirstIteration) {
    SetUpPosition("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    testfront::stopAfterPolls = 1;
    const std::string best = ThinkToDepth(kMaxPly);
    EXPECT_EQ(iterationDepth, 1);
    EXPECT_TRUE(IsLegal(best));
    EXPECT_EQ(stopSearch, 1);
}

// A stop in a later iteration ends the search at once, with the best line found so far.
TEST_F(EngineSearch, AStopKeepsTheBestLineSoFar) {
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    SetUpPosition(fen);
    ThinkToDepth(3);
    const MoveLine third = bestLine;
    SetUpPosition(fen);
    // The front end is polled at every node: ten nodes into the fourth iteration.
    testfront::stopAfterPolls = testfront::polls + static_cast<int64_t>(TotalNodes(nodes)) + 10;
    const std::string best = ThinkToDepth(kMaxPly);
    EXPECT_EQ(iterationDepth, 4);
    EXPECT_TRUE(IsLegal(best));
    EXPECT_EQ(best, MoveText(third[0]));
    EXPECT_EQ(testfront::iterations, 4 + 3);
}

TEST_F(EngineSearch, ResultsAreReproducibleForAFixedSeed) {
    const char* fen = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";
    for (int level : {0, 2}) {
        playingLevel = static_cast<int16_t>(level);
        std::vector<std::pair<std::string, uint64_t>> runs;
        for (int run = 0; run < 2; ++run) {
            SeedEngineRandom(99);
            SetUpPosition(fen);
            const std::string best = ThinkToDepth(5);
            runs.emplace_back(best, TotalNodes(nodes));
        }
        EXPECT_EQ(runs[0], runs[1]) << "level " << level;
        // A budget of polls (the front end's node limit) is reproducible too.
        std::vector<std::pair<std::string, uint64_t>> budget;
        for (int run = 0; run < 2; ++run) {
            SeedEngineRandom(99);
            testfront::reset();
            testfront::stopAfterPolls = 30000;
            SetUpPosition(fen);
            const std::string best = ThinkToDepth(kMaxPly);
            budget.emplace_back(best, TotalNodes(nodes));
        }
        EXPECT_EQ(budget[0], budget[1]) << "level " << level;
    }
}

TEST_F(EngineSearch, TheRootBonusOfTheLowestLevelsStaysInItsRange) {
    for (int r = 0; r < 32768; ++r) {
        const int b0 = RootNoise(0, static_cast<uint16_t>(r)), b1 = RootNoise(1, static_cast<uint16_t>(r));
        ASSERT_TRUE(b0 >= 0 && b0 <= 19) << r;
        ASSERT_TRUE(b1 >= 0 && b1 <= 9) << r;
        ASSERT_EQ(RootNoise(2, static_cast<uint16_t>(r)), 0);
    }
    EXPECT_EQ(RootNoise(0, 32767), 19);
    EXPECT_EQ(RootNoise(1, 32767), 9);
    // At level 2 the seed makes no difference; at level 0 the values carry the bonus.
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    std::vector<int> values;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SeedEngineRandom(seed);
        SetUpPosition(fen);
        ThinkToDepth(1);
        values.push_back(bestLineValue);
    }
    EXPECT_EQ(values[0], values[1]);
    EXPECT_EQ(values[1], values[2]);
    playingLevel = 0;
    for (uint32_t seed : {1u, 2u, 3u}) {
        SeedEngineRandom(seed);
        SetUpPosition(fen);
        ThinkToDepth(1);
        EXPECT_GE(bestLineValue, values[0]);
        EXPECT_LE(bestLineValue, values[0] + 19);
    }
}

TEST_F(EngineSearch, TheClockStopsTheSearch) {
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    SetUpPosition(fen);
    testfront::msPerCall = 1;  // every move tried takes a millisecond
    gameSideToMove = player;
    thinkingOwnMove = 1;
    wantedSeconds = 0.5;
    depth = 0;
    FindMove(kMaxPly);
    depth = -1;
    // Time is read after each root move, so a search may run over by one root move's tree.
    EXPECT_GE(searchClock.elapsed, 0.5);
    EXPECT_LT(iterationDepth, 10);
    EXPECT_TRUE(IsLegal(MoveText(bestLine[0])));
    // However little the time, the first iteration completes.
    SetUpPosition(fen);
    testfront::reset();
    testfront::msPerCall = 1;
    wantedSeconds = 0.001;
    depth = 0;
    FindMove(kMaxPly);
    depth = -1;
    EXPECT_EQ(iterationDepth, 1);
    EXPECT_TRUE(IsLegal(MoveText(bestLine[0])));
}

TEST_F(EngineSearch, ClocksReadTheMonotonicSourceAcrossMidnight) {
    ChessClock c;
    testfront::clockMs = (23 * 3600 + 59 * 60 + 55) * 1000ull;
    ResetClock(c);
    StartClock(c);
    testfront::clockMs += 10000;  // 00:00:05 of the next day
    UpdateClock(c);
    EXPECT_DOUBLE_EQ(c.elapsed, 10.0);
    const uint64_t step = 514285;  // 8 min 34.285 s
    for (int i = 0; i < 200; ++i) {
        testfront::clockMs += step;
        const double before = c.elapsed;
        UpdateClock(c);
        ASSERT_GT(c.elapsed, before);
    }
    EXPECT_NEAR(c.elapsed, 10.0 + 200 * step / 1000.0, 0.01);
}

// Checks extend the search (up to twice the iteration's depth), and a blocked pawn ending is
// searched to the last iteration the tables hold: the lines stay within them.
TEST_F(EngineSearch, SearchReachesTheDeepestPliesWithinItsTables) {
    SetUpPosition("r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10");
    EXPECT_TRUE(IsLegal(ThinkToDepth(2)));
    EXPECT_GT(selectiveDepth, 4);
    SetUpPosition("8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1");
    EXPECT_TRUE(IsLegal(ThinkToDepth(kMaxPly)));
    EXPECT_EQ(iterationDepth, kMaxPly);
    EXPECT_GT(selectiveDepth, 40);
    EXPECT_LE(selectiveDepth, kMaxPly);
}

// White is a queen and a rook behind, but can check for ever: the search scores the
// returning position as a draw.
TEST_F(EngineSearch, APerpetualCheckIsADraw) {
    SetUpPosition("5r1k/8/8/8/8/4Q3/q5PP/7K w - - 0 1");
    EXPECT_EQ(ThinkToDepth(4), "e3h6");
    EXPECT_GT(bestLineValue, -64);
    EXPECT_LT(bestLineValue, 64);
}

}  // namespace

namespace {

// Black is a queen ahead. After the knights' shuffle, Nc6 would let White repeat the
// position a third time with Ng1: that reply is scored a draw, so Black plays another move.
// (Three plies: at two the reply is a futile move at the horizon and never made.)
TEST_F(EngineSearch, TheReplyThatRepeatsAThirdTimeIsADraw) {
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNB1KB1R b KQkq - 0 1");
    const std::string fresh = ThinkToDepth(3);
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1");
    PlayMoves("g1f3 b8c6 f3g1 c6b8 g1f3 b8c6 f3g1 c6b8 g1f3");
    const std::string repeated = ThinkToDepth(3);
    EXPECT_EQ(fresh, "b8c6");
    EXPECT_NE(repeated, "b8c6");
}

// Quiet moves that never return to a position already seen.
void WalkQuietly(int plies) {
    std::vector<std::string> seen;
    auto key = [] {
        std::string k(1, static_cast<char>('0' + player));
        for (int s = 0; s < 120; ++s)
            if (IsOnBoard(s)) k += static_cast<char>('a' + board[s].piece + 7 * board[s].color);
        return k;
    };
    seen.push_back(key());
    for (int ply = 0; ply < plies; ++ply) {
        bool moved = false;
        for (const ChessMove& m : LegalMoves()) {
            if (!IsReversible(m)) continue;
            PerformMove(m, 0);
            std::swap(player, opponent);
            const std::string k = key();
            std::swap(player, opponent);
            PerformMove(m, 1);
            if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
            PlayGameMove(m);
            seen.push_back(k);
            moved = true;
            break;
        }
        ASSERT_TRUE(moved) << "ply " << ply;
    }
}

// Close to the fifty-move limit the replies to the root move carry three quarters of the
// root score towards the side behind: the side ahead sees its lead shrink.
TEST_F(EngineSearch, NearTheFiftyMoveLimitTheLeadShrinks) {
    SetUpPosition("1n2k3/8/8/8/8/8/8/RNB1K3 w - - 0 1");
    WalkQuietly(96);
    ASSERT_GE(FiftyMoveCount(), 96);
    ThinkToDepth(3);
    const int late = bestLineValue, lead = firstIterationValue;
    ClearHistory();  // the same position without its past
    landedEarlier.fill(1);
    ThinkToDepth(3);
    const int fresh = bestLineValue;
    EXPECT_GT(lead, 1000);
    EXPECT_EQ(firstIterationValue, lead);
    EXPECT_NEAR(fresh - late, 3 * (lead / 4), 16);
}

}  // namespace

namespace {

std::string BoardText() {
    std::string t;
    for (int s = 0; s < 120; ++s)
        if (IsOnBoard(s)) t += static_cast<char>('.' + board[s].piece + 8 * board[s].color);
    return t;
}

// While the engine thinks on the user's time, the reply it expects stands on the board. A
// command is read with the game position standing (the expected reply taken back too); when
// the user plays the expected reply, the search goes on as the engine's own move.
TEST_F(EngineSearch, ACommandIsReadWithTheGamePositionStanding) {
    SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    const std::string game = BoardText();
    const int16_t user = player;
    const ChessMove expected = FindMoveByText("f1b5");
    PlayGameMove(expected);  // the expected reply, made for thinking on the user's time
    const std::string pondered = BoardText();

    std::string seen;
    int seenDepth = 0;
    testfront::stopAfterPolls = 2000;
    testfront::onCommand = [&] {
        seen = BoardText();
        seenDepth = depth;
        EXPECT_EQ(player, user);
        // The user plays the expected move: the engine thinks about its own move now.
        HistorySlot(depth + 1) = expected;
        MakeMove(HistorySlot(depth + 1));
        thinkingOwnMove = 1;
        pondering = 0;
        testfront::stopAfterPolls = -1;
    };
    gameSideToMove = player;
    thinkingOwnMove = 0;
    pondering = 1;
    wantedSeconds = 1e9;
    depth = 0;
    FindMove(5);
    depth = -1;
    EXPECT_EQ(seen, game);
    EXPECT_EQ(seenDepth, -2);
    EXPECT_EQ(thinkingOwnMove, 1);
    EXPECT_EQ(iterationDepth, 5);  // went on to its depth as its own move
    EXPECT_EQ(BoardText(), pondered);
    EXPECT_TRUE(IsLegal(MoveText(bestLine[0])));
}

// On the user's time a finished search waits for the user, here a command that stops it.
TEST_F(EngineSearch, AFinishedSearchOnTheUsersTimeWaitsForTheUser) {
    SetUpPosition(kStartFen);
    gameSideToMove = player;
    thinkingOwnMove = 0;
    pondering = 0;
    depth = 0;
    FindMove(3);
    depth = -1;
    EXPECT_EQ(iterationDepth, 3);
    EXPECT_EQ(stopSearch, 1);  // the user's command, read after the search had finished
    EXPECT_TRUE(IsLegal(MoveText(bestLine[0])));
}

}  // namespace
