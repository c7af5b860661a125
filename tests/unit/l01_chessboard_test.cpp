// Lesson 1's data, its choice of the next exercise and its reset; the shown answer and the
// help put the screen back as they found it; every lesson-1 text fits its place whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "text_fit.h"
#include "board/board_view.h"
#include "lessons/l01_chessboard.h"
#include "panel/panel.h"
#include "shell/shell.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

std::string Name(const ExLess1& e) { return {e.name[0], e.name[1]}; }

TEST(Lesson1, TheSeriesAskForTheirSquaresByTheirNames) {
    const std::vector<std::string> first{"E5", "G3", "B7", "D6", "H4"}, second{"D8", "E4", "C3", "F7", "B4"};
    for (const auto& [series, names] : {std::pair{&ex11, &first}, {&ex12, &second}})
        for (size_t i = 0; i < series->size(); ++i) {
            const ExLess1& e = (*series)[i];
            char shown[3];
            getNameSquare(e.square, shown);
            EXPECT_EQ(Name(e), (*names)[i]);
            EXPECT_EQ(std::string(shown), Name(e)) << "the square and its name agree";
            // The shown answer puts an arrow head below and left of the square.
            EXPECT_GT(e.square / 8, 0) << Name(e) << " is not on rank 1";
            EXPECT_GT(e.square % 8, 0) << Name(e) << " is not on the a-file";
        }
}

TEST(Lesson1, SelectNumExSearchesFromTheCurrentExerciseAndWraps) {
    struct Case {
        int16_t start;
        std::array<int16_t, 5> values;
        int16_t chosen;
        const char* why;
    };
    const Case cases[] = {
        {0, {2, 2, 2, 2, 2}, 0, "the current one when it is open"},
        {2, {2, 2, 0, 1, 2}, 3, "a done one is skipped"},
        {3, {0, 1, 0, 0, 0}, 1, "past the last the search wraps to the first"},
        {-1, {2, 2, 2, 2, 2}, 4, "below 0 it starts at the last"},
        {-1, {2, 0, 0, 0, 0}, 0, "from the last round to the first"},
        {5, {0, 0, 2, 2, 2}, 2, "past the end it starts at the first"},
        {1, {0, 0, 0, 0, 0}, -1, "nothing is left"},
    };
    for (const Case& c : cases) {
        std::array<ExLess1, kLess1Count> series = ex11;
        for (size_t i = 0; i < series.size(); ++i) series[i].value = c.values[i];
        NumEx = c.start;
        EXPECT_EQ(SelectNumEx(series), c.chosen) << c.why;
        EXPECT_EQ(NumEx, c.chosen) << c.why;
    }
}

TEST(Lesson1, TheResetGivesBothSeriesTheirPointsBack) {
    for (ExLess1& e : ex11) e.value = 0;
    ex12[2].value = 1;
    ScoreTot1 = 3, ScoreLost1 = 7, ScorePerCent1 = 30;
    ScoreTot2 = 4, ScoreLost2 = 6, ScorePerCent2 = 40;
    NumEx = -1;
    ResetLess1();
    for (const auto* series : {&ex11, &ex12})
        for (const ExLess1& e : *series) EXPECT_EQ(e.value, 2);
    for (const int16_t v : {ScoreTot1, ScoreLost1, ScorePerCent1, ScoreTot2, ScoreLost2, ScorePerCent2})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(NumEx, 0);
}

// ---- On the screen ----

class Lesson1Screen : public FedTest {
protected:
    // The exercise screen: the lesson set, the square marked, the panel with its lines.
    void ExerciseScreen(int16_t square) {
        Fresh(false);
        InitDrawBoard();
        MSi = 19;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_l1.spr"), 0);
        NFillWind(0, 0, 319, 199, 0);
        NPlotBlob(0, 0, 3);
        _ClearTable();
        _ClearBoard();
        _MyTxt(2, L(t0139));
        _WriteScore(2, 0, 0);
        _MarkSquare(square);
        NRefreshScreen();
    }
    static const char* L(const LangText& t) { return t[size_t(Lang)]; }
};

TEST_F(Lesson1Screen, TheShownAnswerDrawsBothArrowsAndPutsEverythingBack) {
    for (const char* name : {"e5", "b7", "h4", "d8"}) {
        SCOPED_TRACE(name);
        const int16_t sq = NameToSquare(name);
        ExerciseScreen(sq);
        const auto before = ScreenBytes();
        std::vector<uint8_t> upArrow, bothArrows;
        feed::Do([&] { upArrow = ScreenBytes(); });
        feed::Key(' ');
        feed::Do([&] { bothArrows = ScreenBytes(); });
        feed::Key(' ');
        DrawRipEsattaLess1(sq);
        EXPECT_EQ(ScreenBytes(), before) << "the board, the mark and the panel are back";
        EXPECT_EQ(BrdCnf[size_t(sq)].mark, 1);
        // The head of the vertical arrow stands just below the square, that of the
        // horizontal one just left of it, and only the second wait shows the latter.
        auto differs = [&](const std::vector<uint8_t>& shot, int16_t s) {
            for (int y = getY(s) + 2; y < getY(s) + kCell - 1; ++y)
                for (int x = getX(s) + 2; x < getX(s) + kCell - 1; ++x)
                    if (shot[size_t(y * 320 + x)] != before[size_t(y * 320 + x)]) return true;
            return false;
        };
        EXPECT_TRUE(differs(upArrow, int16_t(sq - 8)));
        EXPECT_FALSE(differs(upArrow, int16_t(sq - 1)));
        EXPECT_TRUE(differs(bothArrows, int16_t(sq - 1)));
        EXPECT_TRUE(differs(bothArrows, int16_t(sq % 8))) << "the shaft starts on rank 1";
        EXPECT_TRUE(differs(bothArrows, int16_t(sq - sq % 8))) << "and on the a-file";
    }
}

TEST_F(Lesson1Screen, TheHelpShowsTheNamedBoardAndGivesTheScreenBack) {
    const int16_t sq = NameToSquare("g3");
    ExerciseScreen(sq);
    SMarkSquare(sq);
    const auto before = ScreenBytes();
    bool named = false;
    feed::Do([&] { named = Visible(WrapLines(L(t0136))[0]) && ScreenBytes() != before; });
    feed::Key(' ');
    ViewHelpLess1();
    EXPECT_TRUE(named);
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_EQ(std::string(SprName), ".\\spr\\_l1.spr") << "the lesson's set is loaded again";
    EXPECT_EQ(MSi, 19);
}

// ---- Texts ----

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

TEST(Lesson1Texts, EveryTextFitsItsPlaceWholeInEveryLanguage) {
    StartHeadlessGame();
    // The panel lines each text may take. The framing writes on lines 7 and 8 under t0119;
    // the answer field stands on line 7 under the prompt; the shown answer writes its second
    // text from line 3.
    struct Place {
        const LangText* text;
        int16_t first, last;
    } places[] = {
        {&t01000, 3, 3}, {&t01001, 5, 5},  {&t0101, 1, 12}, {&t0109, 1, 12}, {&t0115, 1, 12},
        {&t0119, 1, 6},  {&t0132, 7, 7},   {&t0135, 7, 7},  {&t01241, 1, 12}, {&t0136, 5, 12},
        {&t0139, 2, 5},  {&t0150, 1, 2},   {&t0152, 3, 5},  {&L_ESERCIZI, 1, 1},
    };
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : L1Texts) {
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_TRUE(FontLetters((*t)[lang])) << (*t)[lang];
        }
        for (const Place& p : places) {
            const std::string text = (*p.text)[lang];
            const auto lines = WrapLines(text);
            EXPECT_LE(int(lines.size()), p.last - p.first + 1) << text;
            std::string joined;
            for (const std::string& l : lines) joined += l + " ";
            EXPECT_EQ(Words(joined), Words(text)) << "no word is cut: " << text;
        }
        // The presentation writes the title across the screen.
        EXPECT_LE(TestLen(t01001[lang]), 300) << t01001[lang];
    }
}
}  // namespace
