// Lesson 2a: the placement lists against the starting position, which squares a piece may be
// put on, the choice of the next exercise and the reset; one attempt played by a fed user,
// by clicks and by the square cursor; and every text in its place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "graphics/text_log.h"
#include "lessons/framework/exercises.h"
#include "lessons/l02a_placing.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// What AttemptPlacement is expected to return when a piece is put on a wrong square. The other
// results tested here are in:: codes.
constexpr int16_t kWrong = 100;

// The codes come out in list order, which is the order in which the pieces are asked for, so
// comparing two lists checks the order too.
std::vector<int16_t> Pieces(const PlacementExercise& ex) {
    std::vector<int16_t> v;
    for (const PlaceItem& item : ex.items) v.push_back(item.piece);
    return v;
}

// Each pair is a code and how often it is repeated: {wR, 2}, {wN, 2} becomes wR, wR, wN, wN.
std::vector<int16_t> Repeat(std::initializer_list<std::pair<int16_t, int>> runs) {
    std::vector<int16_t> v;
    for (auto [code, n] : runs) v.insert(v.end(), size_t(n), code);
    return v;
}

// ---- The data ----

TEST(Lesson2aData, TheSeriesAskForTheGroupsInTheirOrder) {
    const std::vector<int16_t> rooks{wR, wR, bR, bR}, knights{wN, wN, bN, bN}, bishops{wB, wB, bB, bB},
        kingQueen{wK, wQ, bK, bQ};
    // Each side adds up to 2 + 2 + 2 + 1 + 1 + 8 = 16, so the list asks for all 32 pieces, White's
    // before Black's.
    const auto all = Repeat({{wR, 2}, {wN, 2}, {wB, 2}, {wK, 1}, {wQ, 1}, {wP, 8},
                             {bR, 2}, {bN, 2}, {bB, 2}, {bK, 1}, {bQ, 1}, {bP, 8}});
    const auto pawns = Repeat({{wP, 8}, {bP, 8}});
    struct Row {
        // References, so a row looks at the real exercise and at the lists above, which must
        // outlive the table.
        const PlacementExercise& ex;
        const std::vector<int16_t>& pieces;
        const LangText* title;
    };
    const Row rows[] = {
        {lesson2aFirstExercises[0], rooks, &kLesson2aRooks},
        {lesson2aFirstExercises[1], knights, &kLesson2aKnights},
        {lesson2aFirstExercises[2], bishops, &kLesson2aBishops},
        {lesson2aFirstExercises[3], kingQueen, &kLesson2aKingAndQueen},
        {lesson2aFirstExercises[4], all, &kLesson2aAllThePieces},
        {lesson2aSecondExercises[0], bishops, &kLesson2aBishops},
        {lesson2aSecondExercises[1], knights, &kLesson2aKnights},
        {lesson2aSecondExercises[2], rooks, &kLesson2aRooks},
        {lesson2aSecondExercises[3], kingQueen, &kLesson2aKingAndQueen},
        {lesson2aSecondExercises[4], pawns, &kLesson2aPawns},
    };
    for (const Row& r : rows) {
        // The title is a pointer to a text in several languages; [0] follows the pointer and [1]
        // picks the language at index 1 to label a failure.
        SCOPED_TRACE(r.title[0][1]);
        EXPECT_EQ(Pieces(r.ex), r.pieces);
        EXPECT_EQ(r.ex.title, r.title);
        // Every piece asked for has a square of its own in the starting position.
        std::map<int16_t, int> asked, there;
        // Both maps count pieces by code. A code missing from the start position reads as 0 in
        // there, so asking for it fails the comparison below. Empty squares are counted as well
        // but are never looked up.
        for (const int16_t p : r.pieces) ++asked[p];
        for (const int16_t p : kStartPosition) ++there[p];
        for (auto [p, n] : asked) EXPECT_LE(n, there[p]) << "piece " << p;
    }
    for (const auto* series : {&lesson2a.first, &lesson2a.second})
        for (const SeriesEntry& e : *series) EXPECT_EQ(e.value, 2);
    // The same group in the two series is two lists: placing in one leaves the other alone.
    EXPECT_NE(lesson2aFirstExercises[0].items.data(), lesson2aSecondExercises[2].items.data());
}

TEST(Lesson2aData, WhereAPieceMayBePut) {
    // The exercises are globals that other tests also change, so this test starts from the reset
    // state and restores it at the end.
    ResetLesson2a();
    PlacementExercise& rooks = lesson2aFirstExercises[0];
    struct Case {
        const char* square;
        int16_t piece;
        // 1 when the piece may go on the square, 0 when it may not.
        int16_t expected;
        const char* why;
    };
    // No rook is placed yet in these cases, so the answer depends only on which piece starts the
    // game on that square.
    const Case empty[] = {
        {"h1", wR, 1, "either white rook square first"},
        {"a1", wR, 1, "the other one"},
        {"a8", wR, 0, "a black rook's square"},
        {"b1", wR, 0, "a knight's square"},
        {"e4", wR, 0, "an empty square of the start"},
        {"h8", bR, 1, "a black rook on its square"},
    };
    for (const Case& c : empty) EXPECT_EQ(MayBePlacedOn(NameToSquare(c.square), c.piece, rooks), c.expected) << c.why;

    // Placed by hand, as an attempt would leave it. Both fields count: square says where the piece
    // stands, and placed says whether that square means anything.
    rooks.items[0].placed = 1;
    rooks.items[0].square = NameToSquare("a1");
    EXPECT_EQ(MayBePlacedOn(NameToSquare("a1"), wR, rooks), 0) << "a1 is taken by the first rook";
    EXPECT_EQ(MayBePlacedOn(NameToSquare("h1"), wR, rooks), 1) << "h1 is still free";
    // The other series' rooks are not placed; their square 0 (a1) means nothing.
    EXPECT_EQ(MayBePlacedOn(NameToSquare("a1"), wR, lesson2aSecondExercises[2]), 1);
    ResetLesson2a();
}

TEST(Lesson2aData, TheResetPutsEveryPieceBackAndEveryCounterToZero) {
    for (auto* series : {&lesson2a.first, &lesson2a.second})
        for (SeriesEntry& e : *series) e.value = 0;
    // Every item keeps its piece but is marked as placed on 27, which is d4, so both fields differ
    // from what the reset must give.
    for (auto* exercises : {&lesson2aFirstExercises, &lesson2aSecondExercises})
        for (PlacementExercise& ex : *exercises)
            for (PlaceItem& item : ex.items) item = {item.piece, 1, 27};
    lesson2a.firstScore.total = lesson2a.firstScore.lost = lesson2a.firstScore.percentage = 5;
    lesson2a.secondScore.total = lesson2a.secondScore.lost = lesson2a.secondScore.percentage = 7;
    ResetLesson2a();
    for (auto* series : {&lesson2a.first, &lesson2a.second})
        for (const SeriesEntry& e : *series) EXPECT_EQ(e.value, 2);
    for (auto* exercises : {&lesson2aFirstExercises, &lesson2aSecondExercises})
        for (const PlacementExercise& ex : *exercises) {
            for (const PlaceItem& item : ex.items) {
                // -1 means not yet placed, where 1 means placed. The square goes back to 0, which
                // is also the number of a1, so it cannot be used alone to tell whether a piece
                // stands there.
                EXPECT_EQ(item.placed, -1);
                EXPECT_EQ(item.square, 0);
            }
        }
    // The six counters were set to 5 or 7 above, so a single one left alone would make the sum
    // differ from 0.
    EXPECT_EQ(lesson2a.firstScore.total + lesson2a.firstScore.lost + lesson2a.firstScore.percentage +
                  lesson2a.secondScore.total + lesson2a.secondScore.lost + lesson2a.secondScore.percentage,
              0);
    EXPECT_EQ(Pieces(lesson2aFirstExercises[3]), (std::vector<int16_t>{wK, wQ, bK, bQ}))
        << "the pieces stay what they were";
}

// ---- One attempt, played ----

void ClickSquare(const char* name) {
    int16_t x = 0, y = 0;
    // The click is aimed at the middle of the square. It is only queued here and takes effect when
    // the code under test reads its input, so a test lists its clicks before it calls
    // AttemptPlacement.
    BoardSquareCentre(NameToSquare(name), x, y);
    feed::Click(x, y);
}

// The panel where the piece to place is shown.
std::vector<uint8_t> PieceToPlaceCell() {
    std::vector<uint8_t> v;
    // Both ranges include their ends, which makes 23 by 23 pixels.
    for (int y = 114; y <= 136; ++y)
        for (int x = 19; x <= 41; ++x) v.push_back(screenBuffer[y * 320 + x]);
    return v;
}

class Placing : public FedTest {
protected:
    // The order matters at the end: empty is recorded after the panel has been cleared and before
    // any attempt has shown a piece, so it can serve as the picture of no piece.
    void Start(bool mouse) {
        BuildBoardView();
        LessonScreen(mouse);
        ClearPanelNoRefresh();
        RefreshScreen();
        ResetLesson2a();
        empty = PieceToPlaceCell();
    }
    // The view and the placements are put away first, and the base class finishes last.
    void TearDown() override {
        ReleaseBoardView();
        ResetLesson2a();
        FedTest::TearDown();
    }
    // The panel cell with no piece in it. The tests compare against it to see whether a piece is
    // shown or has been taken off.
    std::vector<uint8_t> empty;
};

TEST_F(Placing, AWrongSquareKeepsThePiecesPlacedAndAsksForTheRest) {
    Start(true);
    PlacementExercise& rooks = lesson2aFirstExercises[0];
    // The list is wR, wR, bR, bR, so this click places the first white rook and the second is
    // asked for next.
    ClickSquare("h1");
    // This step runs between the two clicks, while the attempt waits for the second rook's square.
    // After the attempt has returned the cell would be empty again.
    feed::Do([&] { EXPECT_NE(PieceToPlaceCell(), empty) << "the second rook is shown in the panel"; });
    ClickSquare("h1");  // taken by the first
    EXPECT_EQ(AttemptPlacement(rooks), kWrong);
    EXPECT_EQ(PieceToPlaceCell(), empty) << "the piece shown is taken off";
    // The wrong click ends the attempt but does not undo it: the first rook keeps its square, and
    // the second stays at -1.
    EXPECT_EQ(rooks.items[0].placed, 1);
    EXPECT_EQ(rooks.items[0].square, NameToSquare("h1"));
    EXPECT_EQ(rooks.items[1].placed, -1);

    // The next attempt shows h1 and asks for the second white rook. Clicks off the board, OK
    // and the answer icon change nothing.
    feed::Do([] { EXPECT_EQ(BoardPieceAt(NameToSquare("h1")), wR); });
    // This click lands beside the board. Were it or either key after it to end the attempt, the
    // three squares that follow would go unused and the result would not be OK.
    feed::Click(50, 150);
    feed::Key(key::kCtrlEnter);
    feed::Key('!');
    // Only three squares are needed, because the rook on h1 is kept from the first attempt: a1 for
    // the second white rook, then a8 and h8 for the black ones.
    ClickSquare("a1");
    ClickSquare("a8");
    ClickSquare("h8");
    EXPECT_EQ(AttemptPlacement(rooks), in::kOK);
    EXPECT_EQ(PieceToPlaceCell(), empty);
    for (const char* s : {"a1", "h1"}) EXPECT_EQ(BoardPieceAt(NameToSquare(s)), wR) << s;
    for (const char* s : {"a8", "h8"}) EXPECT_EQ(BoardPieceAt(NameToSquare(s)), bR) << s;
}

TEST_F(Placing, TheArrowsHelpAndTheMenuLeaveWithThePiecesKept) {
    Start(true);
    PlacementExercise& kings = lesson2aFirstExercises[3];
    // Each input is paired with the result it must give. No piece is placed in any round, so all
    // four start from the same state.
    for (const auto& [code, result] : {std::pair{key::kCtrlLeft, in::kLeft}, {key::kCtrlRight, in::kRight},
                                      {int16_t('?'), in::kHelp}, {key::kAltM, in::kMenu}}) {
        feed::Key(code);
        EXPECT_EQ(AttemptPlacement(kings), result);
        EXPECT_EQ(PieceToPlaceCell(), empty);
        // Cleared by hand after each round, so that a menu request does not carry over into the
        // next attempt.
        menuRequested = 0;
    }
    // One king is placed before the menu is asked for, to show that leaving keeps it.
    ClickSquare("e1");
    feed::Key(key::kAltM);
    EXPECT_EQ(AttemptPlacement(kings), in::kMenu);
    menuRequested = 0;
    EXPECT_EQ(kings.items[0].placed, 1);
    // Back: only the three left are asked for.
    ClickSquare("d1");
    // The list is wK, wQ, bK, bQ. With e1 already filled, the queen goes to d1, then the black
    // king here and the black queen to d8.
    ClickSquare("e8");
    ClickSquare("d8");
    EXPECT_EQ(AttemptPlacement(kings), in::kOK);
}

TEST_F(Placing, ByTheSquareCursor) {
    Start(false);
    // Both squares start at a1, so the key presses below can be counted from 0.
    cursorSquare = hotFrameSquare = 0;
    PlacementExercise& knights = lesson2aSecondExercises[1];
    using namespace key;
    // Traced by square number: one step right from 0 gives 1 (b1), five more give 6 (g1), seven up
    // add 56 for 62 (g8), and five left give 57 (b8). Insert puts the piece down each time.
    for (const int16_t k : {kRight, kInsert,                                  // b1
                            kRight, kRight, kRight, kRight, kRight, kInsert,  // g1
                            kUp, kUp, kUp, kUp, kUp, kUp, kUp, kInsert,       // g8
                            kLeft, kLeft, kLeft, kLeft, kLeft, kInsert})      // b8
        feed::Key(k);
    EXPECT_EQ(AttemptPlacement(knights), in::kOK);
    // Index 2 is the first black knight, and g8 was the third square chosen. Either of its two
    // home squares would have been accepted.
    EXPECT_EQ(knights.items[2].square, NameToSquare("g8"));
    // The cursor stays where the last piece was put.
    EXPECT_EQ(cursorSquare, NameToSquare("b8"));
}

// ---- Texts ----

TEST(Lesson2aTexts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // The titles from lines 3 and 5 of the opening, the heading from line 1 over the group
    // names on lines 4-8; the prompt above the piece shown from line 5; the help from line 4.
    const TextPlace places[] = {
        {&kLesson2aLabel, 0, 2},
        {&kLesson2aTitle, 0, 4},
        {&kLesson2aPlacementOfThePieces, 0, 3},
        {&kLesson2aRooks, kPanelWidth, 0},
        {&kLesson2aKnights, kPanelWidth, 0},
        {&kLesson2aBishops, kPanelWidth, 0},
        {&kLesson2aKingAndQueen, kPanelWidth, 0},
        {&kLesson2aPawns, kPanelWidth, 0},
        {&kLesson2aAllThePieces, kPanelWidth, 0},
        {&kLesson2aShowThePiecesSquare, 0, 3},
        {&kLesson2aCorrectPlacement, 0, 5},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson2aTexts) {
            // ASSERT ends the test at a null text, because the next line builds a string from it.
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        }
        // The places are checked once per language, since the same text can need more lines in one
        // language than in another.
        ExpectTextsFit(places, lang);
        // Titles are written from line 1 and must stay there.
        for (const LangText* t : {&kLesson2aRooks, &kLesson2aKnights, &kLesson2aBishops, &kLesson2aKingAndQueen,
                                  &kLesson2aPawns, &kLesson2aAllThePieces})
            EXPECT_EQ(WrapLines((*t)[size_t(lang)]).size(), 1u) << (*t)[size_t(lang)];
    }
}
}  // namespace
