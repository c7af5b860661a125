// The play screen: moves and commands read from the board, the icons and the keys, the menu
// of function keys and the level dialog, the space bar while the engine thinks; the turned
// board; the panel reports and the moves shown on the board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board/board_view.h"
#include "engine/fen.h"
#include "engine/game_driver.h"
#include "texts/game_message_texts.h"
#include "engine/search.h"
#include "engine/game_state.h"
#include "board/square_picking.h"
#include "panel/panel.h"
#include "play/play_screen.h"
#include "texts/texts.h"
#include "text_fit.h"
#include "user_feed.h"

namespace {
// A 0 permits a command and a 1 switches it off. The index follows the number of the function key,
// as in switches[2] for F2 and switches[7] for F7.
constexpr PlaySwitches kAllowed{};
constexpr PlaySwitches kNoneAllowed{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The panel line of each report, 0 for one that isn't shown. In order: title, engine, player, the
// two clocks, the two move-list lines, comment, side to move, turn message, level.
constexpr PlayReportLines kLesson13{1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};

// What panel line n shows: its texts, trimmed, joined by blanks.
std::string Line(int16_t n) {
    std::string out;
    for (const TextEntry& e : TxtLogVisible()) {
        if (e.y != PanelLineY(n) || e.x < kPanelX1 || e.x > kPanelX2) continue;
        std::string t = e.text;
        // A text of blanks only is emptied here, and the next line copes with that: npos + 1 wraps
        // to 0, so erase starts at the beginning.
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        if (!out.empty()) out += ' ';
        out += t;
    }
    return out;
}

// The x of a text on a panel line, -1 when it is not there.
int16_t XOf(int16_t n, const std::string& text) {
    // The text must match a whole entry exactly, padding included, unlike in Line, which trims.
    for (const TextEntry& e : TxtLogVisible())
        if (e.y == PanelLineY(n) && e.text == text) return e.x;
    return -1;
}

// Clicks in the middle of a square, given by its name. The click is queued and takes effect only
// once the code under test reads input.
void ClickSquare(const char* name) {
    int16_t x = 0, y = 0;
    BoardSquareCentre(NameToSquare(name), x, y);
    feed::Click(x, y);
}

// Stops at the first zero, so the array must keep a zero after the characters of the move.
std::string Text(const CommandText& t) { return std::string(t.data()); }

// An exercise's rules as lesson 12 has them: its question on the panel, due once the game has
// run past questionPly plies, then after twice as many.
int16_t questionPly = 16;
int16_t AskRestart() { return AskYesNo(); }
// Asking changes the state. With questionPly at 16, ply 16 isn't due yet, but ply 40 is, and the
// limit then moves to 32; a second call with 40 would be due again and move it to 64.
bool RestartDue(int16_t plies) {
    if (questionPly >= plies) return false;
    questionPly = int16_t(questionPly * 2);
    return true;
}
constexpr ExerciseRules kExercise{AskRestart, RestartDue};

class Play : public FedTest {
protected:
    // Lesson 13's screen: the board view built, the board set loaded, its picture drawn.
    void Screen(bool mouse) {
        // The steps build on one another: a fresh game, the board view, then the lesson screen.
        // The globals are reset last, since they outlive a single test and some tests call Screen
        // once for each case.
        StartFresh(mouse);
        BuildBoardView();
        LessonScreen(mouse);
        boardShownTurned = 0;
        boardTurned = 0;
        exerciseRules = nullptr;
        spaceBarPressed = 0;
        fadeInOnNextTurn = 0;
        // With a mouse no square is framed. Without one the cursor starts on square 0, which is
        // a1, and the cursor-key test counts its steps from there.
        cursorSquare = hotFrameSquare = mouse ? kNoSquare : 0;
        reportLines = &kLesson13;
        text.fill(0);
    }
    // The text and the level are the fixture's own members and are filled in by the call, so a
    // test can look at them after it. The last argument is the number of plies played, 0 here.
    int16_t Read(const PlaySwitches& switches = kAllowed) {
        return ReadUserMove(boardTurned, text, level, switches, 0);
    }

    CommandText text{};
    int16_t level = 2;
};

TEST_F(Play, AMoveByClicksGivesItsSquareNames) {
    Screen(true);
    DrawStartBoard();
    ClickSquare("e2");
    ClickSquare("e4");
    EXPECT_EQ(Read(), in::kMove);
    EXPECT_EQ(Text(text), "E2E4");
    // Once the move is complete, no square may stay lit.
    EXPECT_EQ(litSquare, -1);
}

TEST_F(Play, AnEmptySquareAndTheSamePieceTwiceMakeNoMove) {
    Screen(true);
    DrawStartBoard();
    ClickSquare("e4");  // empty: nothing
    ClickSquare("g1");
    // Runs between the two clicks, while the read is still going on, and so sees the first choice
    // lit up.
    feed::Do([] { EXPECT_EQ(litSquare, NameToSquare("g1")); });
    ClickSquare("g1");  // the choice is cancelled
    feed::Do([] { EXPECT_EQ(litSquare, -1); });
    // A new pair after the cancelled choice. If g1 were still remembered, the text would begin
    // with G1 instead of B1.
    ClickSquare("b1");
    ClickSquare("c3");
    EXPECT_EQ(Read(), in::kMove);
    EXPECT_EQ(Text(text), "B1C3");
}

TEST_F(Play, AMoveWithTheCursorKeysAndInsert) {
    Screen(false);
    DrawStartBoard();
    // From a1 four steps right and one up lead to e2, where Insert picks the piece up. Two more
    // steps up lead to e4, where the second Insert sets it down.
    for (int16_t k : {key::kRight, key::kRight, key::kRight, key::kRight, key::kUp, key::kInsert, key::kUp,
                      key::kUp, key::kInsert})
        feed::Key(k);
    EXPECT_EQ(Read(), in::kMove);
    EXPECT_EQ(Text(text), "E2E4");
    EXPECT_EQ(cursorSquare, NameToSquare("e4"));
    // Insert with the cursor on no square.
    cursorSquare = hotFrameSquare = kNoSquare;
    // With no square under the cursor Insert has nothing to choose, and the read ends with
    // kNothing instead of waiting for more.
    feed::Key(key::kInsert);
    EXPECT_EQ(Read(), in::kNothing);
}

TEST_F(Play, OnTheTurnedBoardTheMoveTextNamesTheMirroredSquares) {
    Screen(true);
    DrawPlayPieceInBuffer(1, 12, 63);  // a rook on h8, drawn at the bottom-left corner
    boardShownTurned = 1;
    boardTurned = 1;
    // The clicks go to places on the screen. On the turned board place 0 is game square 63 - 0 =
    // 63, h8, and place 8 is 63 - 8 = 55, h7.
    feed::Click(SquareLeft(0) + 11, SquareTop(0) + 11);
    feed::Click(SquareLeft(8) + 11, SquareTop(8) + 11);
    EXPECT_EQ(Read(), in::kMove);
    EXPECT_EQ(Text(text), "H8H7");

    struct Case {
        const char* in;
        const char* out;
    };
    // Turning mirrors file and rank together: E2 is square 12, and 63 - 12 = 51 is D7. The middle
    // case goes from corner to corner.
    for (const Case& c : {Case{"E2E4", "D7D5"}, Case{"A1H8", "H8A1"}, Case{"B7B8", "G2G1"}}) {
        CommandText t{};
        // Only the four letters are copied; the zeros the array was filled with end the text.
        std::memcpy(t.data(), c.in, 4);
        MirrorMoveText(t);
        EXPECT_EQ(Text(t), c.out) << c.in;
    }
}

TEST_F(Play, KeysGiveTheirCodesWhenTheCommandIsAllowed) {
    struct Case {
        int16_t key;
        int16_t code;
    };
    const Case cases[] = {{key::kCtrlEnter, in::kOK}, {'?', in::kHelp},          {key::kCtrlLeft, in::kLeft},
                          {key::kCtrlRight, in::kRight}, {key::kF2, key::kF2},   {key::kF7, key::kF7},
                          {key::kAltM, in::kMenu}};
    // The screen is set up afresh for each key, so no state left by one command can affect the
    // next.
    for (const Case& c : cases) {
        Screen(false);
        feed::Key(c.key);
        EXPECT_EQ(Read(), c.code) << c.key;
    }
}

TEST_F(Play, DisabledCommandsDoNothing) {
    Screen(true);
    // All these inputs are queued for a single read. Each must be swallowed without ending it, so
    // that only the Alt+M at the end gives the result.
    for (int16_t k : {key::kCtrlEnter, int16_t('?'), key::kCtrlLeft, key::kCtrlRight, key::kF1, key::kF2, key::kF5,
                      key::kF7, key::kF8})
        feed::Key(k);
    // The icons too: OK, left arrow, right arrow, help.
    for (auto [x, y] : {std::pair{20, 50}, {60, 50}, {90, 50}, {60, 20}}) feed::Click(int16_t(x), int16_t(y));
    // F1 and F8 normally put up a question. None may be open at this point, and the unchanged
    // level below shows the same for the dialog behind F5.
    feed::Do([] { EXPECT_FALSE(Visible("Are you sure?")); });
    feed::Key(key::kAltM);
    EXPECT_EQ(Read(kNoneAllowed), in::kMenu);
    EXPECT_EQ(level, 2);
}

TEST_F(Play, IconsByClick) {
    struct Case {
        int16_t x, y, code;
    };
    // The icons must give the same codes as their keys, so callers needn't know which one was
    // used.
    for (const Case& c : {Case{20, 50, in::kOK}, Case{60, 50, in::kLeft}, Case{90, 50, in::kRight},
                          Case{60, 20, in::kHelp}}) {
        Screen(true);
        feed::Click(c.x, c.y);
        EXPECT_EQ(Read(), c.code) << c.x << "," << c.y;
    }
}

TEST_F(Play, NewGameAndLoadingAskFirst) {
    Screen(false);
    // A no keeps the same read going. The first call therefore takes both refused questions and
    // returns only when the second F1 is answered with yes.
    feed::Key(key::kF1);
    feed::Do([] { EXPECT_TRUE(Visible("New game")); });
    feed::Key('n');
    feed::Key(key::kF8);
    feed::Do([] { EXPECT_TRUE(Visible("Load the game?")); });
    feed::Key('n');
    feed::Key(key::kF1);
    feed::Key('y');
    EXPECT_EQ(Read(), key::kF1);
    feed::Key(key::kF8);
    feed::Key('y');
    EXPECT_EQ(Read(), key::kF8);
    EXPECT_STREQ(lastScreenSetName, ".\\spr\\_board.spr");
}

TEST_F(Play, TheMenuOfFunctionKeys) {
    Screen(true);
    // The exclamation mark opens the menu in place of the panel text. Each entry shows its key
    // with the name below it, and the names stand on the lines checked here.
    feed::Key('!');
    feed::Do([] {
        EXPECT_EQ(Line(1), "F1");
        EXPECT_EQ(Line(2), "New game");
        EXPECT_EQ(Line(4), "F2");
        EXPECT_EQ(Line(5), "Rotate the board");
        EXPECT_EQ(Line(8), "Level");
        EXPECT_EQ(Line(11), "Save");
        EXPECT_EQ(Line(13), "Load");
    });
    feed::Key('x');  // any other key leaves the menu open
    // Esc only closes the menu and returns nothing to the caller, so the same read goes on and the
    // menu can be opened a second time.
    feed::Key(key::kEsc);
    feed::Do([] { EXPECT_FALSE(Visible("New game")); });
    feed::Click(90, 20);  // the answer icon opens it too
    // A command chosen in the open menu ends the read with its code and takes the menu off the
    // panel.
    feed::Key(key::kF2);
    EXPECT_EQ(Read(), key::kF2);
    EXPECT_FALSE(Visible("Rotate the board"));
}

TEST_F(Play, TheMenuListsOnlyTheAllowedCommands) {
    Screen(false);
    PlaySwitches switches{};
    // Only these two commands are switched off. They must be missing from the list and their keys
    // must be ignored as well, so F8 is the first that works, after its yes.
    switches[2] = switches[7] = 1;  // no turning, no saving
    feed::Key('!');
    feed::Do([] {
        EXPECT_TRUE(Visible("New game"));
        EXPECT_TRUE(Visible("Load"));
        EXPECT_FALSE(Visible("Rotate the board"));
        EXPECT_FALSE(Visible("Save"));
    });
    feed::Key(key::kF2);
    feed::Key(key::kF7);
    feed::Key(key::kF8);
    feed::Key('y');
    EXPECT_EQ(Read(switches), key::kF8);
}

TEST_F(Play, TheLevelDialogKeepsTheLastDigit) {
    Screen(false);
    // Set by hand, because the dialog changes this global and an earlier test may have left
    // another value.
    defaultLevel = 2;
    feed::Key(key::kF5);
    feed::Do([] {
        EXPECT_EQ(Line(2) + " " + Line(3), "Choose your Level from 0 to 9");
        EXPECT_EQ(Line(7), "Current level 2");
    });
    feed::Key('7');
    feed::Do([] { EXPECT_EQ(Line(7), "Current level 7"); });
    // Alt+M arrives as 0 followed by 0x32, which is also the character 2. The dialog must read
    // both bytes as one key, or the level would jump to 2.
    feed::Key(key::kAltM);  // its scan code is "2", not a digit typed
    feed::Key('x');
    // Each digit replaces the one before, so 7 and then 3 give level 3, not 73.
    feed::Key('3');
    feed::Key(key::kEnter);
    EXPECT_EQ(Read(), key::kF5);
    EXPECT_EQ(level, 3);
    // Enter stores the level in two places: the caller's variable and the default.
    EXPECT_EQ(defaultLevel, 3);
    EXPECT_FALSE(Visible("Current level"));
    EXPECT_STREQ(lastScreenSetName, ".\\spr\\_board.spr");
}

TEST_F(Play, TheSpaceBarWhileTheEngineThinksIsOK) {
    Screen(false);
    // Any waiting key is taken by the poll, but only the space bar counts: the x is gone from the
    // keyboard and the flag is still 0.
    KbdPush('x');
    EXPECT_EQ(PollSpaceBar(), 0);
    EXPECT_EQ(spaceBarPressed, 0);
    EXPECT_FALSE(KbdHit());
    KbdPush(' ');
    EXPECT_EQ(PollSpaceBar(), 1);
    // Nothing is fed for this read. The OK comes from the flag set by the poll, and the flag is
    // cleared in the same call so that it can't answer twice.
    EXPECT_EQ(Read(), in::kOK);
    EXPECT_EQ(spaceBarPressed, 0);
    // In a lesson-12 game too, and the flag never outlives the turn: at the user's turn the
    // restart question comes first (answered no) ...
    spaceBarPressed = 1;
    exerciseRules = &kExercise;
    questionPly = 16;
    feed::Key('n');
    // 40 plies are past the limit of 16, so the question is put first and takes the n. The flag
    // then still gives OK, even with every command switched off, and the limit has moved to 32.
    EXPECT_EQ(ReadUserMove(0, text, level, kNoneAllowed, 40), in::kOK);
    EXPECT_EQ(spaceBarPressed, 0);
    EXPECT_EQ(questionPly, 32);
    // ... but not while the engine thinks about its own move.
    spaceBarPressed = 1;
    // The limit of 32 is below 40, so a question would be due. That questionPly stays at 32 shows
    // that the rule wasn't even consulted.
    thinkingOwnMove = 1;
    EXPECT_EQ(ReadUserMove(0, text, level, kNoneAllowed, 40), in::kOK);
    thinkingOwnMove = 0;
    EXPECT_EQ(spaceBarPressed, 0);
    EXPECT_EQ(questionPly, 32);
}

TEST_F(Play, TheRightArrowEndsAnExerciseGame) {
    Screen(true);
    // With exercise rules set, the right arrow ends the game even though the switches forbid it.
    // The read returns kMenu, and exerciseEnd tells the caller that the exercise was skipped.
    exerciseRules = &kExercise;
    exerciseEnd = ExerciseEnd::Played;
    // Far above the 0 plies passed in, so the restart question can't come up and take the input.
    questionPly = 100;
    feed::Key('?');        // no hint there
    feed::Click(90, 50);   // the right arrow, though disabled
    EXPECT_EQ(ReadUserMove(0, text, level, kNoneAllowed, 0), in::kMenu);
    EXPECT_EQ(exerciseEnd, ExerciseEnd::Skipped);
}

TEST_F(Play, PendingInputIsSeenWithoutWaitingAndAClickIsKept) {
    Screen(true);
    DrawStartBoard();
    EXPECT_EQ(InputPending(), 0);
    int16_t x = 0, y = 0;
    BoardSquareCentre(NameToSquare("d2"), x, y);
    // The mouse is driven directly here and not through the script, as InputPending must find
    // input that has already arrived.
    MouMoveTo(x, y);
    MouButton(0, true);
    MouButton(0, false);
    EXPECT_EQ(InputPending(), 1);
    // Asked twice on purpose: looking must not use up the click.
    EXPECT_EQ(InputPending(), 1);
    // The click kept is the first square of the move.
    ClickSquare("d4");
    EXPECT_EQ(Read(), in::kMove);
    EXPECT_EQ(Text(text), "D2D4");
    KbdPush('a');
    EXPECT_EQ(InputPending(), 1);
    EXPECT_TRUE(KbdHit());
    // The key was only looked at and is still waiting, so it is thrown away here before it can
    // reach another test.
    KbdFlush();
}

// ---- The board ----

TEST_F(Play, TurningTheBoardTurnsThePiecesAlong) {
    Screen(false);
    DrawPieceNoRefresh(8, NameToSquare("e1"));
    DrawPieceNoRefresh(7, NameToSquare("a7"));
    const auto picture = ScreenBytes();
    // Each piece moves to 63 minus its square, so the king of e1, square 4, is then shown on place
    // 59. PieceShownOn counts places on the screen, BoardPieceAt squares of the game.
    RotateBoard(1);
    EXPECT_EQ(boardShownTurned, 1);
    EXPECT_EQ(PieceShownOn(63 - NameToSquare("e1")), 8);
    EXPECT_EQ(PieceShownOn(63 - NameToSquare("a7")), 7);
    EXPECT_EQ(PieceShownOn(NameToSquare("e1")), -1);
    // Scripts name the squares of the game.
    EXPECT_EQ(BoardPieceAt(NameToSquare("e1")), 8);
    EXPECT_STREQ(lastScreenSetName, ".\\spr\\_board.spr");
    // Turning back must give the same picture byte for byte, not merely the same pieces.
    RotateBoard(0);
    EXPECT_EQ(ScreenBytes(), picture);
    EXPECT_EQ(boardShownTurned, 0);
}

TEST_F(Play, ThePositionIsDrawnInTheGamesOrientation) {
    Screen(false);
    ASSERT_EQ(SetUpFen("4k3/8/8/8/8/8/4P3/4K2R w K - 0 1"), "");
    boardTurned = 1;
    DrawPosition();
    EXPECT_EQ(PieceShownOn(63 - NameToSquare("e1")), 8);
    EXPECT_EQ(PieceShownOn(63 - NameToSquare("h1")), 12);
    EXPECT_EQ(PieceShownOn(63 - NameToSquare("e8")), 2);
    // The position has four pieces. Counting them all makes sure none was drawn a second time on
    // its unturned square.
    int pieces = 0;
    for (int16_t s = 0; s < 64; ++s) pieces += PieceShownOn(s) != -1;
    EXPECT_EQ(pieces, 4);

    // e2-e4 slides on the mirrored squares.
    const ChessMove m = FindMoveByText("e2e4");
    // The game plays the move first and the view shows it afterwards. On the turned board e2,
    // square 12, is place 51, and e4, square 28, is place 35.
    PlayGameMove(m);
    ShowMoveMade(m);
    EXPECT_EQ(PieceShownOn(51), -1);
    EXPECT_EQ(PieceShownOn(35), 13);
}

TEST_F(Play, CastlingEnPassantAndPromotionOnTheBoard) {
    struct Change {
        const char* square;
        int16_t piece;
    };
    struct Case {
        const char* move;
        int16_t promoted;  // the piece chosen, 0 for none
        std::array<Change, 4> after;
    };
    // All three moves start from the same position. Every case needs four entries, so shorter ones
    // repeat their last square. Castling also moves the rook, and en passant empties d5 although
    // the capturing pawn lands on d6.
    const Case cases[] = {
        {"e1g1", 0, {{{"e1", -1}, {"h1", -1}, {"g1", 8}, {"f1", 12}}}},
        {"e5d6", 0, {{{"e5", -1}, {"d5", -1}, {"d6", 13}, {"d6", 13}}}},
        // A capture with promotion to a rook.
        {"b7a8q", rook, {{{"b7", -1}, {"a8", 12}, {"a8", 12}, {"a8", 12}}}},
    };
    for (const Case& c : cases) {
        Screen(false);
        ASSERT_EQ(SetUpFen("r3k3/1P6/8/3pP3/8/8/8/4K2R w K d6 0 1"), "");
        DrawPosition();
        // All 64 places are recorded, so the check after taking back also finds a change on a
        // square the move had no business with.
        std::array<int16_t, 64> before{};
        for (int16_t s = 0; s < 64; ++s) before[size_t(s)] = PieceShownOn(s);
        ChessMove m = FindMoveByText(c.move);
        ASSERT_TRUE(IsMove(m)) << c.move;
        // The text names a queen, and the piece is exchanged for a rook before the move is made,
        // as when the user picks another piece.
        if (c.promoted) m.piece = c.promoted;
        MakeMove(m);
        ShowMoveMade(m);
        for (const Change& ch : c.after)
            EXPECT_EQ(PieceShownOn(NameToSquare(ch.square)), ch.piece) << c.move << " " << ch.square;
        // Taken back: drawn at once as it was.
        TakeBackMove(m);
        ShowMoveTakenBack(m);
        for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(PieceShownOn(s), before[size_t(s)]) << c.move << " " << s;
    }
}

// ---- The panel ----

TEST_F(Play, TheMoveListAfterEachOfTheFirstMoves) {
    Screen(false);
    ASSERT_EQ(SetUpFen(kStartFen), "");
    struct Case {
        const char* move;
        std::string line5, line6;
    };
    const Case cases[] = {
        {"e2e4", "", "01. E2E4"},
        {"e7e5", "", "01. E2E4 E7E5"},
        {"g1f3", "01. E2E4 E7E5", "02. G1F3"},
        {"b8c6", "01. E2E4 E7E5", "02. G1F3 B8C6"},
        {"f1c4", "02. G1F3 B8C6", "03. F1C4"},
        {"g8f6", "02. G1F3 B8C6", "03. F1C4 G8F6"},
        {"e1g1", "03. F1C4 G8F6", "04. 00"},
    };
    for (int16_t n = 0; const Case& c : cases) {
        const ChessMove m = FindMoveByText(c.move);
        ASSERT_TRUE(IsMove(m)) << c.move;
        PlayGameMove(m);
        ShowMoveList(n++, 0, -1);
        EXPECT_EQ(Line(5), c.line5) << c.move;
        EXPECT_EQ(Line(6), c.line6) << c.move;
    }
    // The parts of a line have fixed columns: the number at x 9, White's move at 34, Black's at
    // 69.
    EXPECT_EQ(XOf(6, "04."), 9);
    EXPECT_EQ(XOf(5, "F1C4"), 34);
    EXPECT_EQ(XOf(5, "G8F6"), 69);

    // Four characters and the final zero. Long castling takes three of them and keeps the last
    // blank, and a ply of -1 leaves the field as it was.
    char field[5] = "    ";
    ChessMove longCastle{2, 4, 1, king, 0};
    FormatListMove(field, longCastle, 3);
    EXPECT_STREQ(field, "000 ");
    std::strcpy(field, "    ");
    FormatListMove(field, longCastle, -1);
    EXPECT_STREQ(field, "    ");
}

TEST_F(Play, ReportsGoToTheirLines) {
    Screen(false);
    WriteTitle(1);
    EXPECT_EQ(XOf(1, "Quarnelith"), 55 - PanelTextWidth("Quarnelith") / 2);
    // The argument is the colour the engine plays: 1 makes it Black and gives White to the player.
    ShowPlayerColours(1);
    EXPECT_EQ(Line(2), "Black Quarnelith");
    EXPECT_EQ(Line(3), "White player");
    ShowSideToMove(1);
    EXPECT_EQ(Line(8), "Black moves");
    gameSideToMove = 0;
    ShowTurnMessage(0);
    EXPECT_EQ(Line(10), "It's your move");
    EXPECT_EQ(Line(2), "Black Quarnelith");
    ShowLevel(2);
    EXPECT_EQ(Line(13), "Level  2");
    ClearTurnMessage();
    EXPECT_EQ(Line(10), "");

    // Clocks where a table shows them.
    const PlayReportLines clocks{0, 0, 0, 11, 12, 0, 0, 0, 0, 0, 0};
    reportLines = &clocks;
    // 3725.9 seconds are 1 hour, 2 minutes and 5 seconds. The fraction is dropped, not rounded, so
    // 59.99 still shows 59.
    ShowClock(0, 3725.9);
    ShowClock(1, 59.99);
    EXPECT_EQ(Line(11), "WHITE 1.02.05");
    EXPECT_EQ(XOf(11, "1.02.05"), 54);
    EXPECT_EQ(Line(12), "BLACK 0.00.59");
    // Lesson 12's table: no title, no level, no move list, no comments.
    const PlayReportLines lesson12{0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};
    // The reports look up their lines through this pointer at each call. A 0 in the table makes
    // the call write nothing, so the callers needn't know which lesson is running.
    reportLines = &lesson12;
    ClearPanel();
    ShowLevel(3);
    ShowMoveList(0, 0, -1);
    ShowComment(GameComment::Saving, 0);
    ShowPlayerColours(0);
    EXPECT_EQ(Line(6), "White Quarnelith");
    EXPECT_EQ(Line(7), "Black player");
    for (int16_t l : {1, 5, 13}) EXPECT_EQ(Line(l), "") << l;
}

TEST_F(Play, ACheckBlinksAndStaysAMateWaitsInABox) {
    Screen(false);
    ShowComment(GameComment::Check, 0);
    EXPECT_EQ(Line(7), "Check");
    ShowComment(GameComment::Loading, 0);
    EXPECT_EQ(Line(7), "Load game");
    ClearComment();
    EXPECT_EQ(Line(7), "");
    struct Case {
        GameComment kind;
        int16_t n;
        const char* text;
    };
    for (const Case& c :
         {Case{GameComment::Checkmate, 0, "Checkmate"}, Case{GameComment::MateIn, 1, "Mate in 1 move"},
          Case{GameComment::MateIn, 4, "Mate in 4 moves"}, Case{GameComment::Repetition, 0, "Draw by threefold repetition"}}) {
        // These kinds open a box and wait, so the check and the key must be queued before the
        // call. The number matters only for MateIn, where 1 gives "move" and 4 gives "moves".
        const std::string want = c.text;
        feed::Do([want] { EXPECT_TRUE(Visible(want)) << want; });
        feed::Key(' ');
        ShowComment(c.kind, c.n);
        EXPECT_FALSE(Visible(want));
    }
}
}  // namespace

namespace {
// Puts a number into a text that holds a printf place for it, in the current language. The buffer
// of 80 is a limit: snprintf cuts anything longer.
std::string Filled(const LangText& t, int n) {
    char s[80];
    std::snprintf(s, sizeof s, t[size_t(currentLanguage)], n);
    return s;
}

TEST_F(Play, EveryTextFitsWhereThePlayScreenShowsIt) {
    Screen(false);
    // As a rule a text either has a width in pixels for one line or a number of panel lines to
    // wrap into; the other value is 0.
    const TextPlace places[] = {
        // The menu of function keys and the confirmations (written from x 90 in the box).
        {&kPlayF1NewPlay, kPanelWidth, 0}, {&kPlayF2RotateTheBoard, kPanelWidth, 0}, {&kPlayF5Level, kPanelWidth, 0},
        {&kPlayF7Save, kPanelWidth, 0}, {&kPlayF8Load, kPanelWidth, 0}, {&kPlayNewGame, 150, 0},
        {&kPlayLoadingGame, 150, 0}, {&kPlayChooseYourLevel, 0, 2},
        // The game's reports: one line each, the waiting message two.
        {&kGameEngineColour[0], kPanelWidth, 0}, {&kGameEngineColour[1], kPanelWidth, 0},
        {&kGamePlayerColour[0], kPanelWidth, 0}, {&kGamePlayerColour[1], kPanelWidth, 0},
        {&kGameWhiteMoves, kPanelWidth, 0}, {&kGameBlackMoves, kPanelWidth, 0}, {&kGameCheck, kPanelWidth, 0},
        {&kGameLoadGame, kPanelWidth, 0}, {&kGameSaveGame, kPanelWidth, 0}, {&kGameYourMove, 0, 2},
        {&kGameWaitForMyMove, 0, 2},
        // The end of a game on the two waiting lines, the saved game on the comment line, the
        // level dialog's last two lines.
        {&kPlayGameOver, kPanelWidth, 0}, {&kPlayF1NewGame, kPanelWidth, 0}, {&kGameSaved, kPanelWidth, 0},
        {&kGameCheckmate, kPanelWidth, 0}, {&kGameStalemate, kPanelWidth, 0}, {&kPlayEnterOrOkToConfirm, 0, 2},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        // Filled reads this global, so it must be set before the level texts are measured.
        currentLanguage = lang;
        for (const LangText* t : kPlayScreenTexts)
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)], "%")) << (*t)[size_t(lang)];
        ExpectTextsFit(places, lang);
        // A level is a single digit from 0 to 9, so one digit is all the room the number needs.
        EXPECT_LE(PanelTextWidth(Filled(kPlayCurrentLevel, 9)), kPanelWidth) << lang;
        EXPECT_LE(PanelTextWidth(Filled(kGameLevel, 9)), kPanelWidth) << lang;
        // The clock: the label before the value at x 54.
        EXPECT_LE(PanelTextWidth(kGameWhiteClock[size_t(lang)]), 54 - 9) << lang;
        // The label starts at x 9 and the value at x 54, which leaves 45 pixels. A wider label
        // would run into the time.
        EXPECT_LE(PanelTextWidth(kGameBlackClock[size_t(lang)]), 54 - 9) << lang;
    }
    // This name is the same in every language, so one check outside the loop is enough.
    EXPECT_LE(PanelTextWidth(engineName), kPanelWidth);
    EXPECT_LE(PanelTextWidth("09.0000 0000"), kPanelWidth);  // a move-list line at its widest
}

TEST_F(Play, TheFirstTurnFadesTheScreenIn) {
    Screen(false);
    // The palette is black and the flag is set, so any colour found afterwards must come from the
    // read itself. The flag is cleared there, and later turns don't fade in again.
    ShowBlackPalette();
    fadeInOnNextTurn = 1;
    feed::Key(key::kAltM);
    EXPECT_EQ(Read(), in::kMenu);
    EXPECT_EQ(fadeInOnNextTurn, 0);
    uint8_t r = 0, g = 0, b = 0;
    ReadPaletteEntry(115, r, g, b);
    EXPECT_GT(r + g + b, 0);
}

TEST_F(Play, ThePromotedPieceOfEachColour) {
    Screen(false);
    feed::Key(key::kEnter);
    // The choice starts on the queen, so Enter alone takes it. The argument is the colour, and the
    // result is the code of a coloured piece: 9 for the white queen, 6 for the black rook.
    EXPECT_EQ(ChoosePromotionCode(0), 9);  // white queen, the first choice
    feed::Key(key::kRight);
    feed::Key(key::kEnter);
    EXPECT_EQ(ChoosePromotionCode(1), 6);  // black rook
    // AskPromotionType takes no colour and gets it from this global. It returns the plain type of
    // the piece, here the knight one step down, and not a coloured code.
    player = 1;
    feed::Key(key::kDown);
    feed::Key(key::kEnter);
    EXPECT_EQ(AskPromotionType(), knight);
}
}  // namespace
