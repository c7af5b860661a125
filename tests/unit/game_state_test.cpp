// The game level: moves entered as the user's text, the end of the game and its messages,
// promotions, hints, the clocks and the time budget.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/fen.h"
#include "engine/game_driver.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "engine/commands.h"
#include "game_recording_screen.h"

namespace {

// Puts the shared game globals and the fake play screen back to a known state, since they outlive
// each test. The ASSERT inside leaves this function only: after a FEN that is refused, the calling
// test still runs on.
void NewPosition(std::string_view fen, bool fromStart = false) {
    playfront::reset();
    ASSERT_EQ(SetUpFen(fen), "");
    // The last played move stands in slot -1, so before a first move its captured field carries
    // only this flag. Each test here leaves it false.
    HistorySlot(-1).captured = fromStart;
    exerciseGame = 0;
    driverState = 0;
    thinkingOwnMove = pondering = 0;
    endCause = 0;
    ClearHint();
    ResetGameClocks();
}

// The user's move text as the play screen hands it over; true when it was entered.
bool EnterText(std::string_view move) {
    // Plays one user move the way the driver would: the text is recognised first and entered only
    // if it reads as a legal move. A refused text returns false before the history is touched.
    const std::string text = ScreenMoveText(move);
    // Zeros go in first so that nothing of a longer earlier command follows the new text. The copy
    // checks no length, so the text must be shorter than the array.
    pendingCommand.fill(0);
    std::memcpy(pendingCommand.data(), text.data(), text.size());
    pendingOption = optionRead = kCommandNone;
    thinkingOwnMove = 0;
    driverState = 0;
    AnswerCommand();
    if (!CommandIsMove()) return false;
    TakeReadOption();
    // Moves taken back must go before the new one is entered. ShiftHistory comes last and leaves
    // the entered move in slot -1, where the tests look for it.
    DropTakenBackMoves();
    EnterUserMove();
    ShiftHistory();
    return true;
}

// Enters moves separated by blanks and stops at the first one refused, printing that move and the
// screen's log.
void EnterAll(std::string_view moves) {
    size_t i = 0;
    while (i < moves.size()) {
        // After the last blank, find gives npos; min turns that into the text's length, so the
        // last move is cut correctly and i = j + 1 ends the loop. Two blanks in a row give j == i
        // and are skipped.
        const size_t j = std::min(moves.find(' ', i), moves.size());
        if (j > i) {
            ASSERT_TRUE(EnterText(moves.substr(i, j - i))) << moves.substr(i, j - i) << "\n" << playfront::LogText();
        }
        i = j + 1;
    }
}

// Searches from the newest log entry back. Without a comment the result is empty, so a comparison
// fails with a readable message.
std::string LastComment() {
    for (auto it = playfront::log.rbegin(); it != playfront::log.rend(); ++it)
        if (it->rfind("comment", 0) == 0) return *it;
    return "";
}

// History records that count as reversible moves without ever returning a piece to a square.
void PadReversible(int n) {
    // Squares 0x18 and 0x28 have file 8 in the 16 x rank + file numbering, just off the board, and
    // each record steps the same way, so none undoes another.
    for (int p = -n; p <= -1; ++p) HistorySlot(p) = {0x18, 0x28, 0, knight, 0};
}

}  // namespace

TEST(GameLevel, EndsOfTheGameAndTheirMessages) {
    struct Case {
        const char* fen;
        const char* moves;
        const char* comment;
        int cause, gameEnded;
    };
    // The comment's number and endCause are separate numberings: the threefold repetition is
    // comment 6 but cause 3. A plain check is comment 4 and leaves the cause at 0.
    const Case cases[] = {
        {kStartFen.data(), "f2f3 e7e5 g2g4 d8h4", "comment 1 0", 1, 1},
        {"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", "f1f7", "comment 2 0", 2, 1},
        {kStartFen.data(), "e2e4 f7f6 d1h5", "comment 4 0", 0, 0},
        {kStartFen.data(), "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", "comment 6 0", 3, 0},
    };
    for (const Case& c : cases) {
        NewPosition(c.fen);
        EnterAll(c.moves);
        EXPECT_EQ(LastComment(), c.comment) << c.moves;
        // One comment in the whole game also proves the earlier moves silent, such as the second
        // appearance of the start position after four plies.
        EXPECT_EQ(playfront::count("comment"), 1) << c.moves << "\n" << playfront::LogText();
        EXPECT_EQ(endCause, c.cause) << c.moves;
        EXPECT_EQ(gameEnded, c.gameEnded) << c.moves;
    }
}

TEST(GameLevel, FiftyMovesOfKingsEndInADraw) {
    // White's king walks to 50 new squares while Black's shuffles: no position returns.
    NewPosition("7k/8/8/8/8/8/8/K7 w - - 0 1");
    std::vector<int> path;
    // Odd ranks run backwards, so neighbours in the list are one king step apart. 6 x 8 squares
    // and 4 more make 52; the walk uses the first 51 and ends on c7.
    for (int r = 0; r < 6; ++r)
        for (int f = 0; f < 8; ++f) path.push_back(16 * r + (r % 2 ? 7 - f : f));
    for (int f = 0; f < 4; ++f) path.push_back(0x60 + f);
    // Turns a square number into its name: 0x62 has file 2 and rank 6, which gives "c7".
    auto name = [](int s) { return std::string{char('a' + (s & 7)), char('1' + (s >> 4))}; };
    for (int i = 1; i <= 50; ++i) {
        ASSERT_TRUE(EnterText(name(path[i - 1]) + name(path[i])));
        ASSERT_TRUE(EnterText(i % 2 ? "h8g8" : "g8h8"));
        // The draw may be announced only at the hundredth ply, so after 49 full moves, or 98
        // plies, the log must still hold no comment.
        if (i < 50) {
            ASSERT_EQ(playfront::count("comment"), 0) << "after move " << i << "\n" << playfront::LogText();
        }
    }
    EXPECT_EQ(LastComment(), "comment 5 0");
    EXPECT_EQ(endCause, 5);
    EXPECT_EQ(gameEnded, 0);  // a draw does not stop the game
}

TEST(GameLevel, AMateOnTheHundredthReversibleMoveIsAMate) {
    NewPosition("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    // With 99 reversible plies in the history, the rook's move is the hundredth. Both mate and
    // draw then apply, and mate must win.
    PadReversible(99);
    ASSERT_TRUE(EnterText("a1a8"));
    EXPECT_EQ(LastComment(), "comment 1 0");
    EXPECT_EQ(endCause, 1);

    NewPosition("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    PadReversible(99);
    // The same padding with a quiet rook move does give the draw, which shows that the limit was
    // really reached in the mate case.
    ASSERT_TRUE(EnterText("a1b1"));
    EXPECT_EQ(LastComment(), "comment 5 0");
}

TEST(GameLevel, AMateTheEngineSawIsAnnounced) {
    NewPosition("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    hintValue = 31872 - 256;  // the engine's value of a mate two plies after its move
    driverState = 2;
    // The rook's move does not mate, so the announcement can come only from hintValue. EnterMove
    // is called directly because this is the engine's move, not typed text.
    HistorySlot(0) = FindMoveByText("a1b1");
    EnterMove(HistorySlot(0));
    EXPECT_EQ(LastComment(), "comment 3 1");
}

TEST(GameLevel, MoveTextsThatAreRefused) {
    struct Case {
        const char* fen;
        const char* text;
        const char* message;
    };
    // A null message marks a text that is accepted: the rook on e2 is unprotected, while the one
    // on d2 covers e2. The last text is a legal move in small letters and is still refused, which
    // is why EnterText uses ScreenMoveText.
    const Case cases[] = {
        {kStartFen.data(), "E2E5", "msg Illegal move"},
        {kStartFen.data(), "E7E5", "msg Illegal move"},  // not the side to move
        {"4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", "E1E2", nullptr},
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "E1E2", "msg You're in check"},
        {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "E2D3", "msg You're in check"},  // pinned
        {kStartFen.data(), "e2e4", "msg Wrong option"},
    };
    for (const Case& c : cases) {
        NewPosition(c.fen);
        const std::string before = PositionText();
        pendingCommand.fill(0);
        std::memcpy(pendingCommand.data(), c.text, std::strlen(c.text));
        pendingOption = optionRead = kCommandNone;
        AnswerCommand();
        // AnswerCommand only recognises the move and sets the option; it is not entered here, so
        // the checks for refused texts are skipped.
        if (!c.message) {
            EXPECT_TRUE(CommandIsMove()) << c.text;
            EXPECT_EQ(pendingOption, kCommandEnterMove);
            continue;
        }
        // Exactly one message is required before log[0] is read; an empty log would otherwise be
        // indexed.
        ASSERT_EQ(playfront::log.size(), 1u) << c.text;
        EXPECT_EQ(playfront::log[0], c.message) << c.text;
        EXPECT_EQ(pendingCommand[0], 0) << c.text;
        EXPECT_EQ(PositionText(), before);
    }
}

TEST(GameLevel, TheUserChoosesThePromotedPieceTheEngineKeepsItsOwn) {
    NewPosition("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    playfront::promotion = knight;
    ASSERT_TRUE(EnterText("a7b8"));
    EXPECT_EQ(playfront::count("promote"), 1);
    // 0x71 is b8: rank 7 and file 1, both counted from 0. The captured rook must stay in the
    // record although the pawn became a knight.
    EXPECT_EQ(board[0x71].piece, knight);
    EXPECT_EQ(HistorySlot(-1).captured, rook);

    NewPosition("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // On the engine's turn the piece comes from the move itself, so the screen must not be asked.
    driverState = 2;  // the engine's turn
    ChessMove m = FindMoveByText("a7a8q");
    HistorySlot(0) = m;
    EnterMove(HistorySlot(0));
    EXPECT_EQ(playfront::count("promote"), 0);
    EXPECT_EQ(board[0x70].piece, queen);
}

TEST(GameLevel, AHintShowsALegalMoveForthAndBackAndChangesNothing) {
    NewPosition("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    const std::string before = PositionText();
    ComputeHint();
    const std::string hint = MoveText(hintLine[0]);
    // FindMoveByText gives a record with piece 0 when no legal move matches.
    EXPECT_NE(FindMoveByText(hint).piece, 0) << hint;
    ShowHint(hintLine);
    EXPECT_EQ(playfront::count("forward " + hint), 2) << playfront::LogText();
    EXPECT_EQ(playfront::count("back " + hint), 2);
    EXPECT_EQ(PositionText(), before);

    playfront::log.clear();
    ClearHint();
    ShowHint(hintLine);
    EXPECT_TRUE(playfront::log.empty());
}

TEST(GameLevel, TheClocksRunForTheSideToMoveAndCrossMidnight) {
    NewPosition(kStartFen);
    // With no time passing per call, the clock moves only by the additions below, so elapsed times
    // can be compared exactly.
    playfront::msPerCall = 0;
    playfront::clockMs = (23 * 3600 + 59 * 60 + 55) * 1000ull;  // 23:59:55
    StartGameClock(white);
    playfront::clockMs += 10000;  // 00:00:05
    // Starting Black's clock also books White's time. The fake time goes from 86,395 to 86,405
    // seconds, past the 86,400 of a day, and must still count as 10.
    StartGameClock(black);
    EXPECT_DOUBLE_EQ(gameClocks[white].elapsed, 10.0);
    EXPECT_EQ(playfront::count("time 0"), 1);
    EXPECT_EQ(runningClockColor, black);

    // Entering a move stops the mover's clock and starts the other's.
    playfront::clockMs += 3000;
    ASSERT_TRUE(EnterText("e2e4"));
    // Black's clock was the one running when White's move came in, so the three seconds go to
    // Black, whose clock then runs on.
    EXPECT_DOUBLE_EQ(gameClocks[black].elapsed, 3.0);
    EXPECT_EQ(runningClockColor, black);
}

// The arguments are plies played, average seconds per move and seconds used. The first case gives
// about 2.27 seconds.
TEST(GameLevel, TheTimeBudgetOfALevel) {
    // Level 2 at the first move: 5 + 2 x (40 x 4 / 44 - 5).
    EXPECT_NEAR(MoveTimeBudget(0, kAverageMoveSeconds[2], 0), 5 + 2 * (160.0 / 44 - 5), 1e-9);
    // The stretch falls in real numbers: 79/40 at full move 1.
    EXPECT_NEAR(MoveTimeBudget(2, kAverageMoveSeconds[2], 0), 5 + 79.0 / 40 * (160.0 / 43 - 5), 1e-9);
    // Time used comes off; beyond move 40 no stretch, towards the next multiple of 20 moves.
    EXPECT_NEAR(MoveTimeBudget(0, 8, 60), 5 + 2 * ((320 - 60) / 44.0 - 5), 1e-9);
    // 90 plies are 45 full moves, so the target is move 60: 60 + 4 - 45 = 19 moves share the
    // remaining 180 seconds, about 9.47 each.
    EXPECT_NEAR(MoveTimeBudget(90, 8, 300), (60 * 8 - 300) / 19.0, 1e-9);

    NewPosition(kStartFen);
    playingLevel = 5;
    averageMoveSeconds = kAverageMoveSeconds[5];
    searchClock.elapsed = 99;
    StartThinkingOwnMove();
    EXPECT_EQ(thinkingOwnMove, 1);
    EXPECT_NEAR(wantedSeconds, MoveTimeBudget(0, 25, 0), 1e-9);
    EXPECT_EQ(searchClock.elapsed, 0);  // the engine's own time starts now
}

TEST(GameLevel, TakeBackAndReplayRestoreThePositionExactly) {
    // Castling on both sides, an en passant capture and a promotion that captures.
    NewPosition("r3k2r/3p2P1/8/4P3/8/8/8/R3K2R w KQkq - 0 1");
    std::vector<std::string> states{PositionText()};
    for (const char* m : {"e1g1", "d7d5", "e5d6", "e8c8", "g7h8n"}) {
        const ChessMove move = FindMoveByText(m);
        ASSERT_TRUE(IsMove(move)) << m;
        PlayGameMove(move);
        states.push_back(PositionText());
    }
    const int16_t plies = pliesPlayed;
    // Lists the piece table in slot order, so a piece that returns to its square but in another
    // slot is noticed.
    auto slotsText = [] {
        std::string t;
        for (const auto& side : pieceTable)
            for (const PieceEntry& p : side) t += std::to_string(p.square) + ":" + std::to_string(p.piece) + " ";
        return t;
    };
    const std::string pieces = slotsText();
    // 65 takes a move back and 66 replays one. The sixth replay has no move left and must only
    // give a message.
    for (int i = 0; i < 5; ++i) playfront::inputs.push_back({65, ""});
    for (int i = 0; i < 6; ++i) playfront::inputs.push_back({66, ""});
    std::vector<std::string> seen;
    // Each read records the position left by the input before it: seen[0] is the final position,
    // and eleven inputs plus a last read make 12.
    playfront::eachRead = [&] { seen.push_back(PositionText()); };
    RunGame(playfront::Screen(), {.newGame = false, .reportLines = kLesson13Lines});  // goes on with the game
    ASSERT_EQ(seen.size(), 12u);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(seen[i], states[5 - i]) << "after " << i << " back";
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(seen[5 + i], states[i]) << "after " << i << " forward";
    EXPECT_EQ(pliesPlayed, plies);
    EXPECT_EQ(slotsText(), pieces);
    EXPECT_EQ(playfront::count("msg Move not known"), 1);  // the sixth replay
    EXPECT_EQ(playfront::count("back "), 5);
    EXPECT_EQ(playfront::count("forward "), 5);
}

TEST(GameLevel, AdjustingTheHistoryLeavesNoStaleMovesBelow) {
    NewPosition(kStartFen);
    // The origin squares differ between the slots compared below (0x74 in slot -4, 0x77 in slot
    // -1), so a history that did not shift would fail.
    for (int p = -103; p <= -1; ++p) HistorySlot(p) = {static_cast<int8_t>(p & 0x77), 0x22, 0, knight, 0};
    const ChessMove last = HistorySlot(-4), oldest = HistorySlot(-103);
    depth = -4;  // three moves taken back
    // Slot -4 must move up to -1 and slot -103 to -100. The slots left free below must be emptied,
    // or old moves would remain there.
    DropTakenBackMoves();
    EXPECT_EQ(depth, -1);
    EXPECT_TRUE(MovesEqual(HistorySlot(-1), last));
    EXPECT_TRUE(MovesEqual(HistorySlot(-100), oldest));
    for (int p = -104; p <= -101; ++p) EXPECT_FALSE(IsMove(HistorySlot(p))) << p;
}
