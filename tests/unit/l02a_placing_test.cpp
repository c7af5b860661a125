// Lesson 2a: the placement lists against the starting position, which squares a piece may be
// put on, the choice of the next exercise and the reset; one attempt played by a fed user,
// by clicks and by the square cursor; and every text in its place.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "text_fit.h"
#include "board/board_view.h"
#include "graphics/text_log.h"
#include "lessons/l02a_placing.h"
#include "lessons/framework/exercises.h"
#include "panel/panel.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

constexpr int16_t kWrong = 100;

std::vector<int16_t> Pieces(const ExPlacement& ex) {
    std::vector<int16_t> v;
    for (const PlaceItem& item : ex.items) v.push_back(item.piece);
    return v;
}

std::vector<int16_t> Repeat(std::initializer_list<std::pair<int16_t, int>> runs) {
    std::vector<int16_t> v;
    for (auto [code, n] : runs) v.insert(v.end(), size_t(n), code);
    return v;
}

// ---- The data ----

TEST(Lesson2aData, TheSeriesAskForTheGroupsInTheirOrder) {
    const std::vector<int16_t> rooks{wR, wR, bR, bR}, knights{wN, wN, bN, bN}, bishops{wB, wB, bB, bB},
        kingQueen{wK, wQ, bK, bQ};
    const auto all = Repeat({{wR, 2}, {wN, 2}, {wB, 2}, {wK, 1}, {wQ, 1}, {wP, 8},
                             {bR, 2}, {bN, 2}, {bB, 2}, {bK, 1}, {bQ, 1}, {bP, 8}});
    const auto pawns = Repeat({{wP, 8}, {bP, 8}});
    struct Row {
        const ExPlacement& ex;
        const std::vector<int16_t>& pieces;
        const LangText* title;
    };
    const Row rows[] = {
        {Ess1[0], rooks, &ta2020},   {Ess1[1], knights, &ta2030}, {Ess1[2], bishops, &ta2040},
        {Ess1[3], kingQueen, &ta2050}, {Ess1[4], all, &ta2210},  {Ess2[0], bishops, &ta2040},
        {Ess2[1], knights, &ta2030}, {Ess2[2], rooks, &ta2020},   {Ess2[3], kingQueen, &ta2050},
        {Ess2[4], pawns, &ta2060},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title[0][1]);
        EXPECT_EQ(Pieces(r.ex), r.pieces);
        EXPECT_EQ(r.ex.title, r.title);
        EXPECT_EQ(r.ex.value, 2);
        // Every piece asked for has a square of its own in the starting position.
        std::map<int16_t, int> asked, there;
        for (const int16_t p : r.pieces) ++asked[p];
        for (const int16_t p : InitPos) ++there[p];
        for (auto [p, n] : asked) EXPECT_LE(n, there[p]) << "piece " << p;
    }
    // The same group in the two series is two lists: placing in one leaves the other alone.
    EXPECT_NE(Ess1[0].items.data(), Ess2[2].items.data());
}

TEST(Lesson2aData, WhereAPieceMayBePut) {
    Reset2_a();
    ExPlacement& rooks = Ess1[0];
    struct Case {
        const char* square;
        int16_t piece;
        int16_t expected;
        const char* why;
    };
    const Case empty[] = {
        {"h1", wR, 1, "either white rook square first"},
        {"a1", wR, 1, "the other one"},
        {"a8", wR, 0, "a black rook's square"},
        {"b1", wR, 0, "a knight's square"},
        {"e4", wR, 0, "an empty square of the start"},
        {"h8", bR, 1, "a black rook on its square"},
    };
    for (const Case& c : empty) EXPECT_EQ(TestPos(NameToSquare(c.square), c.piece, rooks), c.expected) << c.why;

    rooks.items[0].placed = 1;
    rooks.items[0].square = NameToSquare("a1");
    EXPECT_EQ(TestPos(NameToSquare("a1"), wR, rooks), 0) << "a1 is taken by the first rook";
    EXPECT_EQ(TestPos(NameToSquare("h1"), wR, rooks), 1) << "h1 is still free";
    // The other series' rooks are not placed; their square 0 (a1) means nothing.
    EXPECT_EQ(TestPos(NameToSquare("a1"), wR, Ess2[2]), 1);
    Reset2_a();
}

TEST(Lesson2aData, TheNextExerciseWrapsRoundAndSkipsTheDoneOnes) {
    std::array<ExPlacement, 5> s{};
    auto set = [&](std::array<int16_t, 5> v) {
        for (size_t i = 0; i < 5; ++i) s[i].value = v[i];
    };
    set({2, 2, 2, 2, 2});
    EXPECT_EQ(SelNum(s, -1), 4);
    EXPECT_EQ(SelNum(s, 5), 0);
    EXPECT_EQ(SelNum(s, 2), 2);
    set({1, 0, 0, 0, 0});
    EXPECT_EQ(SelNum(s, 3), 0);
    set({0, 0, 0, 0, 0});
    EXPECT_EQ(SelNum(s, 0), -1);
}

TEST(Lesson2aData, TheResetPutsEveryPieceBackAndEveryCounterToZero) {
    for (auto* series : {&Ess1, &Ess2})
        for (ExPlacement& ex : *series) {
            ex.value = 0;
            for (PlaceItem& item : ex.items) item = {item.piece, 1, 27};
        }
    ScoreTot2_a = ScoreLost2_a = ScorePerCent2_a = 5;
    ScoreTot2_aa = ScoreLost2_aa = ScorePerCent2_aa = 7;
    Reset2_a();
    for (auto* series : {&Ess1, &Ess2})
        for (const ExPlacement& ex : *series) {
            EXPECT_EQ(ex.value, 2);
            for (const PlaceItem& item : ex.items) {
                EXPECT_EQ(item.placed, -1);
                EXPECT_EQ(item.square, 0);
            }
        }
    EXPECT_EQ(ScoreTot2_a + ScoreLost2_a + ScorePerCent2_a + ScoreTot2_aa + ScoreLost2_aa + ScorePerCent2_aa, 0);
    EXPECT_EQ(Pieces(Ess1[3]), (std::vector<int16_t>{wK, wQ, bK, bQ})) << "the pieces stay what they were";
}

// ---- One attempt, played ----

void ClickSq(const char* name) {
    int16_t x = 0, y = 0;
    BoardSquareCentre(NameToSquare(name), x, y);
    feed::Click(x, y);
}

// The panel where the piece to place is shown.
std::vector<uint8_t> AskedCell() {
    std::vector<uint8_t> v;
    for (int y = 114; y <= 136; ++y)
        for (int x = 19; x <= 41; ++x) v.push_back(NScreen[y * 320 + x]);
    return v;
}

class Placing : public FedTest {
protected:
    void Start(bool mouse) {
        InitDrawBoard();
        LessonScreen(mouse);
        _ClearTable();
        NRefreshScreen();
        Reset2_a();
        empty = AskedCell();
    }
    void TearDown() override {
        NoInitDrawBoard();
        Reset2_a();
        FedTest::TearDown();
    }
    std::vector<uint8_t> empty;
};

TEST_F(Placing, AWrongSquareKeepsThePiecesPlacedAndAsksForTheRest) {
    Start(true);
    ExPlacement& rooks = Ess1[0];
    ClickSq("h1");
    feed::Do([&] { EXPECT_NE(AskedCell(), empty) << "the second rook is shown in the panel"; });
    ClickSq("h1");  // taken by the first
    EXPECT_EQ(Pos(rooks), kWrong);
    EXPECT_EQ(AskedCell(), empty) << "the piece shown is taken off";
    EXPECT_EQ(rooks.items[0].placed, 1);
    EXPECT_EQ(rooks.items[0].square, NameToSquare("h1"));
    EXPECT_EQ(rooks.items[1].placed, -1);

    // The next attempt shows h1 and asks for the second white rook. Clicks off the board, OK
    // and the answer icon change nothing.
    feed::Do([] { EXPECT_EQ(BoardPieceAt(NameToSquare("h1")), wR); });
    feed::Click(50, 150);
    feed::Key(key::kCtrlEnter);
    feed::Key('!');
    ClickSq("a1");
    ClickSq("a8");
    ClickSq("h8");
    EXPECT_EQ(Pos(rooks), in::kOK);
    EXPECT_EQ(AskedCell(), empty);
    for (const char* s : {"a1", "h1"}) EXPECT_EQ(BoardPieceAt(NameToSquare(s)), wR) << s;
    for (const char* s : {"a8", "h8"}) EXPECT_EQ(BoardPieceAt(NameToSquare(s)), bR) << s;
}

TEST_F(Placing, TheArrowsHelpAndTheMenuLeaveWithThePiecesKept) {
    Start(true);
    ExPlacement& kings = Ess1[3];
    for (const auto& [code, result] : {std::pair{key::kCtrlLeft, in::kLeft}, {key::kCtrlRight, in::kRight},
                                      {int16_t('?'), in::kHelp}, {key::kAltM, in::kMenu}}) {
        feed::Key(code);
        EXPECT_EQ(Pos(kings), result);
        EXPECT_EQ(AskedCell(), empty);
        MenuReq = 0;
    }
    ClickSq("e1");
    feed::Key(key::kAltM);
    EXPECT_EQ(Pos(kings), in::kMenu);
    MenuReq = 0;
    EXPECT_EQ(kings.items[0].placed, 1);
    // Back: only the three left are asked for.
    ClickSq("d1");
    ClickSq("e8");
    ClickSq("d8");
    EXPECT_EQ(Pos(kings), in::kOK);
}

TEST_F(Placing, ByTheSquareCursor) {
    Start(false);
    Sq_Hot = OldSq_Hot = 0;
    ExPlacement& knights = Ess2[1];
    using namespace key;
    for (const int16_t k : {kRight, kInsert,                                  // b1
                            kRight, kRight, kRight, kRight, kRight, kInsert,  // g1
                            kUp, kUp, kUp, kUp, kUp, kUp, kUp, kInsert,       // g8
                            kLeft, kLeft, kLeft, kLeft, kLeft, kInsert})      // b8
        feed::Key(k);
    EXPECT_EQ(Pos(knights), in::kOK);
    EXPECT_EQ(knights.items[2].square, NameToSquare("g8"));
    EXPECT_EQ(Sq_Hot, NameToSquare("b8"));
}

// ---- Texts ----

TEST(Lesson2aTexts, EveryTextFitsItsPlaceInEveryLanguage) {
    StartHeadlessGame();
    // The titles from lines 3 and 5 of the opening, the heading from line 1 over the group
    // names on lines 4-8; the prompt above the piece shown from line 5; the help from line 4.
    const TextPlace places[] = {
        {&ta2000, 0, 2},           {&ta2001, 0, 4},           {&ta2010, 0, 3},           {&ta2020, kPanelWidth, 0},
        {&ta2030, kPanelWidth, 0}, {&ta2040, kPanelWidth, 0}, {&ta2050, kPanelWidth, 0}, {&ta2060, kPanelWidth, 0},
        {&ta2210, kPanelWidth, 0}, {&ta2120, 0, 3},           {&ta2160, 0, 5},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : L2aTexts) {
            ASSERT_NE((*t)[size_t(lang)], nullptr);
            EXPECT_NE(std::string((*t)[size_t(lang)]), "");
            EXPECT_TRUE(FontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        }
        ExpectTextsFit(places, lang);
        // Titles are written from line 1 and must stay there.
        for (const LangText* t : {&ta2020, &ta2030, &ta2040, &ta2050, &ta2060, &ta2210})
            EXPECT_EQ(WrapLines((*t)[size_t(lang)]).size(), 1u) << (*t)[size_t(lang)];
    }
}
}  // namespace
