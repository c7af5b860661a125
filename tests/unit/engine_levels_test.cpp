// The playing levels: a short game at each level, what the weakest level never misses (a
// hanging queen, a mate in one, a mate in one against it), each level's limits, and the
// levels of UCI_Elo.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/clock.h"
#include "engine/evaluate.h"
#include "engine/fen.h"
#include "engine/levels.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine_front.h"

namespace {

class Levels : public ::testing::Test {
protected:
    void SetUp() override {
        testfront::reset();
        playingLevel = 2;
    }
    void TearDown() override { playingLevel = 2; }
};

// The level's move in the game position, as the play screen and the UCI engine ask for it.
std::string LevelMove(int level) {
    playingLevel = static_cast<int16_t>(level);
    gameSideToMove = player;
    thinkingOwnMove = 1;
    pondering = 0;
    wantedSeconds = 1e9;  // only the level's own limits count
    depth = 0;
    FindLevelMove(maxIterations);
    depth = -1;
    return MoveText(bestLine[0]);
}

TEST_F(Levels, EachLevelPlaysAShortGameWithinItsLimits) {
    for (int level = 0; level <= 8; ++level) {
        SeedEngineRandom(static_cast<uint32_t>(level + 1));
        SetUpPosition(kStartFen);
        for (int ply = 0; ply < 16; ++ply) {
            const std::string move = LevelMove(level);
            ASSERT_TRUE(IsMove(FindMoveByText(move))) << "level " << level << " ply " << ply << " " << move;
            const LevelLimit& limit = kLevelLimits[level];
            EXPECT_LE(iterationDepth, limit.depth) << "level " << level;
            // A node budget ends the search within the root move being searched.
            if (limit.nodes) {
                EXPECT_LT(TotalNodes(nodes), 2 * uint64_t{limit.nodes}) << "level " << level;
            }
            EXPECT_EQ(evaluationSight, 16) << "the full evaluation again after the level's move";
            PlayMoves(move);
        }
    }
    // Level 9 has no limits but the caller's.
    SetUpPosition(kStartFen);
    playingLevel = 9;
    gameSideToMove = player;
    thinkingOwnMove = 1;
    wantedSeconds = 1e9;
    depth = 0;
    FindLevelMove(6);
    depth = -1;
    EXPECT_EQ(iterationDepth, 6);
}

TEST_F(Levels, TheWeakestLevelTakesAHangingQueenAndMates) {
    const struct {
        const char* fen;
        const char* best;
        const char* what;
    } cases[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", "f3h4", "a hanging queen"},
        {"6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", "a1a8", "a mate in one"},
        {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 1", "f3f7", "the scholar's mate"},
    };
    for (const auto& c : cases)
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            SeedEngineRandom(seed);
            SetUpPosition(c.fen);
            EXPECT_EQ(LevelMove(0), c.best) << c.what << ", seed " << seed;
        }
}

// Black threatens Rb1 mate on the back rank, a quiet move the weakest level's own search does
// not look at: still it always leaves its king a square or covers b1.
TEST_F(Levels, TheWeakestLevelAnswersAMateInOne) {
    const char* fen = "1r4k1/5ppp/8/8/4N3/8/5PPP/6K1 w - - 0 1";
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedEngineRandom(seed);
        SetUpPosition(fen);
        const std::string move = LevelMove(0);
        bool mated = false;
        SetUpPosition(fen);
        PlayMoves(move);
        for (const ChessMove& reply : LegalMoves()) {
            PlayGameMove(reply);
            mated = mated || (LegalMoves().empty() && AttacksSquare(opponent, KingSquare(player)));
            SetUpPosition(fen);
            PlayMoves(move);
        }
        EXPECT_FALSE(mated) << "seed " << seed << ": " << move;
    }
}

TEST_F(Levels, TheSlippingLevelsVaryTheOthersDoNot) {
    auto replies = [](int level, int seeds) {
        std::set<std::string> seen;
        for (uint32_t seed = 1; seed <= static_cast<uint32_t>(seeds); ++seed) {
            SeedEngineRandom(seed);
            SetUpPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
            seen.insert(LevelMove(level));
        }
        return seen.size();
    };
    EXPECT_GT(replies(0, 10), 2u);
    EXPECT_GT(replies(3, 30), 1u);
    EXPECT_EQ(replies(6, 3), 1u);
    EXPECT_EQ(replies(8, 2), 1u);
}

// The slip's look at every root move is part of the move's search: it reads the user's
// commands and the clock as the search does, and a stop or the time ends it at once with no
// slip at all.
TEST_F(Levels, TheSlipAnswersAStopAndCountsInTheMovesTime) {
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    auto scoreAll = [&] {
        SetUpPosition(fen);
        gameSideToMove = player;
        thinkingOwnMove = 1;
        stopSearch = 0;
        ResetClock(searchClock);
        StartClock(searchClock);
        depth = 0;
        const size_t n = ScoreRootMoves(2).size();
        depth = -1;
        return n;
    };
    wantedSeconds = 1e9;
    EXPECT_EQ(scoreAll(), 48u);
    const int64_t unhindered = testfront::polls;
    EXPECT_GT(unhindered, 100);
    testfront::reset();
    testfront::stopAfterPolls = 5;
    EXPECT_EQ(scoreAll(), 0u);
    EXPECT_EQ(stopSearch, 1);
    EXPECT_EQ(testfront::polls, 5);
    testfront::reset();
    testfront::msPerCall = 1;
    wantedSeconds = 0.02;  // stops past 1.5 times that, looked at every 64 nodes
    EXPECT_EQ(scoreAll(), 0u);
    EXPECT_LE(testfront::polls, 30 + 64);
    stopSearch = 0;
}

TEST_F(Levels, UciEloPicksTheStrongestLevelNotAboveIt) {
    EXPECT_EQ(LevelForElo(0), 0);
    for (int level = 0; level <= 9; ++level) {
        EXPECT_EQ(LevelForElo(kLevelElo[level]), level);
        if (level < 9) {
            EXPECT_EQ(LevelForElo(kLevelElo[level + 1] - 1), level);
        }
    }
    EXPECT_EQ(LevelForElo(9999), 9);
    for (int level = 1; level <= 9; ++level) EXPECT_LT(kLevelElo[level - 1], kLevelElo[level]);
}

}  // namespace
