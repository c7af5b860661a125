// The game driver: the user's turn, commands, the engine's turn with the library or a search,
// thinking on the user's time, exercise games.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/opening_book.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "game_recording_screen.h"

namespace {

using playfront::Input;

const PlaySwitches kNothingAllowed = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const PlayReportLines kLesson12Lines = {0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};

class Driver : public testing::Test {
protected:
    void SetUp() override {
        playfront::reset();
        SeedEngineRandom(7);
    }
    int16_t PlayFrom(std::string_view fen, uint8_t level, std::vector<Input> in, bool library = false, uint8_t ex = 0) {
        if (library) libraryPath = PAWN_LIBRARY;
        playfront::inputs.assign(in.begin(), in.end());
        const uint8_t side = fen.find(" b ") != std::string_view::npos ? 1 : 0;
        return RunGame(playfront::Screen(), {.level = level,
                                             .sideToMove = side,
                                             .position = ViewBoardFromFen(fen),
                                             .switches = ex ? kNothingAllowed : kAllAllowed,
                                             .reportLines = ex ? kLesson12Lines : kLesson13Lines,
                                             .exerciseGame = ex != 0});
    }
    // The moves shown forward, in order.
    static std::vector<std::string> ForwardMoves() {
        std::vector<std::string> m;
        for (const std::string& l : playfront::log)
            if (l.rfind("forward ", 0) == 0) m.push_back(l.substr(8));
        return m;
    }
    static uint64_t TimeOf(std::string_view prefix) {
        for (const std::string& l : playfront::log)
            if (l.rfind(prefix, 0) == 0) return std::stoull(l.substr(l.find(" at ") + 4));
        return 0;
    }
};

Input UserMoveInput(std::string_view m) { return {120, ScreenMoveText(m)}; }

constexpr std::string_view kMiddlegame = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";

}  // namespace

TEST_F(Driver, TheEngineOpensFromTheLibraryForEitherColour) {
    PlayFrom(kStartFen, 2, {{64, ""}}, true);  // the engine plays White
    ASSERT_FALSE(ForwardMoves().empty()) << playfront::LogText();
    EXPECT_EQ(ForwardMoves()[0], "e2e4");
    EXPECT_EQ(engineInLibrary, 1);

    playfront::reset();
    PlayFrom(kStartFen, 2, {UserMoveInput("e2e4")}, true);
    ASSERT_EQ(ForwardMoves().size(), 2u) << playfront::LogText();
    EXPECT_EQ(ForwardMoves()[1], "e7e5");

    // A move the library does not know: the engine searches, and stays out of it.
    playfront::reset();
    PlayFrom(kStartFen, 2, {UserMoveInput("a2a3")}, true);
    ASSERT_EQ(ForwardMoves().size(), 2u);
    EXPECT_EQ(engineInLibrary, 0);
    EXPECT_EQ(libraryPlyLimit, 1);
}

TEST_F(Driver, AHintFromTheLibraryOrASearch) {
    PlayFrom(kStartFen, 2, {{67, ""}}, true);
    EXPECT_EQ(playfront::count("forward e2e4"), 2) << playfront::LogText();
    EXPECT_EQ(playfront::count("back e2e4"), 2);

    playfront::reset();
    PlayFrom(kMiddlegame, 2, {{67, ""}, {67, ""}});
    const std::vector<std::string> shown = ForwardMoves();
    ASSERT_EQ(shown.size(), 4u) << playfront::LogText();
    EXPECT_EQ(shown[0], shown[2]);  // the second asks for the hint already known
    EXPECT_NE(FindMoveByText(shown[0]).piece, 0);
    EXPECT_EQ(pliesPlayed, 0);
}

TEST_F(Driver, TakingBackTwoAndPlayingAnotherMoveDropsThem) {
    PlayFrom(kStartFen, 2, {UserMoveInput("e2e4"), {65, ""}, {65, ""}, UserMoveInput("d2d4"), {66, ""}}, true);
    EXPECT_EQ(ForwardMoves().size(), 4u) << playfront::LogText();
    EXPECT_EQ(MoveText(HistorySlot(-2)), "d2d4");
    EXPECT_EQ(MoveText(HistorySlot(-1)), ForwardMoves()[3]);
    EXPECT_FALSE(IsMove(HistorySlot(-3)));
    EXPECT_EQ(HistorySlot(-3).captured, 1);  // the mark of a game from the initial position
    EXPECT_EQ(playfront::count("msg Move not known"), 1);  // nothing was taken back to replay
}

TEST_F(Driver, AfterCheckmateOnlyTakeBackAndNewGameAct) {
    const int16_t cause = PlayFrom("7k/8/6K1/8/8/8/8/Q7 w - - 0 1", 2,
                                   {UserMoveInput("a1a8"), {64, ""}, {66, ""}, {67, ""}, {65, ""}, {0x3B00, ""}});
    EXPECT_EQ(cause, 1);
    EXPECT_EQ(playfront::count("comment 1 0"), 1);
    EXPECT_EQ(playfront::count("msg Wrong option"), 3) << playfront::LogText();
    EXPECT_EQ(playfront::count("back a1a8"), 1);
    EXPECT_EQ(gameEnded, 0);
    EXPECT_EQ(PositionText().substr(0, 64), "RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr");
}

TEST_F(Driver, TurningTheBoardAndChangingTheLevel) {
    PlayFrom(kStartFen, 2, {{0x3C00, ""}, {0x3C00, ""}, {0x3F00, ""}});
    EXPECT_EQ(playfront::count("rotate 1"), 1);
    EXPECT_EQ(playfront::count("rotate 0"), 1);
    EXPECT_EQ(boardTurned, 0);
    EXPECT_EQ(playfront::count("level 2"), 1);
    EXPECT_EQ(averageMoveSeconds, kAverageMoveSeconds[2]);
}

TEST_F(Driver, AnExerciseGameEndsAtTheUsersMate) {
    const int16_t cause =
        PlayFrom("7k/8/6K1/8/8/8/8/Q7 w - - 0 1", 1, {UserMoveInput("a1a8"), UserMoveInput("a8b8")}, true, 1);
    EXPECT_EQ(cause, 1);
    EXPECT_EQ(playfront::inputs.size(), 1u);
    EXPECT_EQ(libraryPlyLimit, 0);
}

TEST_F(Driver, AnExerciseGameEndsOnADrawTheEngineCompletes) {
    // Black's king has one move each time: the engine's fourth move repeats the start a third time.
    const int16_t cause = PlayFrom("7k/7p/7P/8/8/8/8/K4R2 w - - 0 1", 1,
                                   {UserMoveInput("a1b1"), UserMoveInput("b1a1"), UserMoveInput("a1b1"),
                                    UserMoveInput("b1a1"), UserMoveInput("a1b1")},
                                   false, 1);
    EXPECT_EQ(cause, 3) << playfront::LogText();
    EXPECT_EQ(playfront::count("comment 6 0"), 1);
    EXPECT_EQ(playfront::inputs.size(), 1u);  // the game did not go on
}

TEST_F(Driver, TheExpectedReplyGetsAFullSearchOfTheEnginesOwnTime) {
    playfront::msPerCall = 1000;  // level 9 thinks for minutes: a fast clock
    playfront::pendingAfter = 300;  // the user thinks longer than the engine's budget
    playfront::onRead = [] {
        if (pondering && IsMove(hintLine[0])) playfront::inputs.push_back(UserMoveInput(MoveText(hintLine[0])));
    };
    // Level 9: the levels below it reach their limits and move before their time is up.
    PlayFrom(kMiddlegame, 9, {{64, ""}});
    ASSERT_GE(ForwardMoves().size(), 3u) << playfront::LogText();
    const uint64_t read = TimeOf("read 120"), reply = TimeOf("list 2 ");
    ASSERT_GT(read, 0u) << playfront::LogText();
    // The budget of the engine's second move, from its own clock.
    EXPECT_GE(reply - read, 1000 * MoveTimeBudget(2, kAverageMoveSeconds[9], 0) - 50) << playfront::LogText();
    EXPECT_GE(playfront::count("wait 1"), 2);
}

TEST_F(Driver, AnotherReplyEndsTheThinkingAheadAndIsAnswered) {
    std::string expected;
    playfront::eachRead = [&] {
        if (!pondering || !expected.empty()) return;
        expected = MoveText(hintLine[0]);
        for (const ChessMove& m : LegalMoves())  // the position before the expected reply
            if (MoveText(m) != expected) {
                playfront::inputs.push_back(UserMoveInput(MoveText(m)));
                break;
            }
    };
    PlayFrom(kMiddlegame, 2, {{64, ""}});
    const std::vector<std::string> shown = ForwardMoves();
    ASSERT_EQ(shown.size(), 3u) << playfront::LogText();
    EXPECT_NE(shown[1], expected);
    // The game is the moves shown, one after the other.
    const std::string game = PositionText();
    SetUpFen(kMiddlegame);
    for (const std::string& m : shown) {
        const ChessMove legal = FindMoveByText(m);
        ASSERT_TRUE(IsMove(legal)) << m;
        PlayGameMove(legal);
    }
    EXPECT_EQ(PositionText(), game);
}

TEST_F(Driver, ThePromotionOfAnExpectedReplyIsStillTheUsersChoice) {
    for (int16_t piece : {knight, queen}) {
        playfront::reset();
        playfront::promotion = piece;
        bool promoting = false;
        playfront::onRead = [&] {
            if (!pondering || promoting) return;
            promoting = hintLine[0].special && hintLine[0].piece == queen;
            playfront::inputs.push_back(UserMoveInput(MoveText(hintLine[0])));
        };
        PlayFrom("7k/1P5p/8/8/8/8/8/6K1 b - - 0 1", 6, {{64, ""}});  // a level that plays its best
        ASSERT_TRUE(promoting) << "the expected reply is no promotion\n" << playfront::LogText();
        EXPECT_EQ(playfront::count("promote"), 1) << piece;
        EXPECT_EQ(board[0x71].piece == piece || pliesPlayed > 2, true);
        const std::vector<std::string> shown = ForwardMoves();
        ASSERT_GE(shown.size(), 3u) << playfront::LogText();
        EXPECT_EQ(shown[1], piece == queen ? "b7b8q" : "b7b8n");
    }
}

TEST_F(Driver, TheSpaceBarInTheFirstIterationIsKept) {
    playfront::stopAfter = 1;
    PlayFrom("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 6, {{64, ""}});
    ASSERT_EQ(playfront::count("space at depth 1"), 1) << playfront::LogText();
    EXPECT_EQ(playfront::count("list 0 "), 1);
    EXPECT_NE(playfront::LogText().find("depth 1\n"), std::string::npos) << playfront::LogText();
}

TEST_F(Driver, TheMenuRequestWhileTheEngineThinksAheadKeepsTheGame) {
    PlayFrom(kMiddlegame, 2, {{64, ""}});  // the engine moves, then the user asks for the menu
    const std::string position = PositionText();
    const int16_t plies = pliesPlayed;
    EXPECT_EQ(plies, 1);
    playfront::log.clear();
    playfront::inputs = {{110, ""}};
    RunGame(playfront::Screen(), {.newGame = false, .reportLines = kLesson13Lines});  // goes on with the game
    EXPECT_EQ(PositionText(), position);
    EXPECT_EQ(pliesPlayed, plies);
    EXPECT_EQ(playfront::count("wait 0"), 1);
}

TEST_F(Driver, TheLevelsThatSlipPlayWithChanceTheOthersDoNot) {
    auto replies = [&](uint8_t level, int games) {
        std::set<std::string> seen;
        for (int seed = 1; seed <= games; ++seed) {
            playfront::reset();
            playfront::clockMs = 1000u * seed;  // the driver seeds its random numbers from the clock
            PlayFrom(kStartFen, level, {{64, ""}});  // no library: the engine searches
            if (!ForwardMoves().empty()) seen.insert(ForwardMoves()[0]);
        }
        return seen.size();
    };
    EXPECT_GT(replies(0, 8), 1u);
    EXPECT_GT(replies(1, 30), 1u);
    EXPECT_GT(replies(5, 60), 1u);
    EXPECT_EQ(replies(6, 3), 1u);
}
