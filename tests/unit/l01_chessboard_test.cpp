// Lesson 1's data, its choice of the next exercise and its reset; the shown answer and the
// help put the screen back as they found it; every lesson-1 text fits its place whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "lessons/l01_chessboard.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {

// The string is built from exactly two characters, so the result does not depend on how e.name is
// terminated.
std::string Name(const SquareNameExercise& e) { return {e.name[0], e.name[1]}; }

TEST(Lesson1, TheSeriesAskForTheirSquaresByTheirNames) {
    // Names are matched to the series by index, so a change of order on either side fails. Each
    // list must be at least as long as its series, because the loop below runs to series->size()
    // and indexes names without a check.
    const std::vector<std::string> first{"E5", "G3", "B7", "D6", "H4"}, second{"D8", "E4", "C3", "F7", "B4"};
    // The first entry spells out std::pair, which fixes the element type and lets the second be a
    // bare brace list. Pointers keep the series and the names from being copied.
    for (const auto& [series, names] : {std::pair{&kLesson1FirstSquares, &first}, {&kLesson1SecondSquares, &second}})
        for (size_t i = 0; i < series->size(); ++i) {
            const SquareNameExercise& e = (*series)[i];
            char shown[3];
            // The buffer has room for two characters and the terminator that the conversion to
            // std::string below relies on.
            WriteSquareName(e.square, shown);
            EXPECT_EQ(Name(e), (*names)[i]);
            EXPECT_EQ(std::string(shown), Name(e)) << "the square and its name agree";
            // The shown answer puts an arrow head below and left of the square.
            EXPECT_GT(e.square / 8, 0) << Name(e) << " is not on rank 1";
            // Squares are numbered rank by rank from a1 = 0, so / 8 gives the rank and % 8 the
            // file, both counted from 0. E5 is 36: 36 / 8 = 4 and 36 % 8 = 4, clear of both edges.
            EXPECT_GT(e.square % 8, 0) << Name(e) << " is not on the a-file";
        }
}

// SelectNextLesson1Exercise takes its starting point from lesson1.current and stores its choice
// there as well, so every case sets that global first and afterwards checks it beside the returned
// value.
TEST(Lesson1, TheNextExerciseIsSearchedFromTheCurrentOneAndWraps) {
    struct Case {
        int16_t start;
        // An entry at 0 is done. Both 1 and 2 count as open: the second case passes over the 0 at
        // index 2 and accepts the 1 at index 3.
        std::array<int16_t, 5> values;
        // The expected index, or -1 when every entry is 0.
        int16_t chosen;
        const char* why;
    };
    // Two cases traced: from 3 with {0, 1, 0, 0, 0} the search looks at 3, 4 and 0 and stops at 1;
    // from 5, which is outside the series, it begins at 0, passes two done entries and stops at 2.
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
        // A copy, so the values written for a case do not reach lesson1.first. The current index
        // has no such copy and is changed for real.
        std::array<SeriesEntry, kLesson1SeriesLength> series = lesson1.first;
        for (size_t i = 0; i < series.size(); ++i) series[i].value = c.values[i];
        lesson1.current = c.start;
        EXPECT_EQ(SelectNextLesson1Exercise(series), c.chosen) << c.why;
        EXPECT_EQ(lesson1.current, c.chosen) << c.why;
    }
}

TEST(Lesson1, TheResetGivesBothSeriesTheirPointsBack) {
    // The state is spoilt before the reset, so that a reset that did nothing would fail the checks
    // below.
    for (SeriesEntry& e : lesson1.first) e.value = 0;
    lesson1.second[2].value = 1;
    lesson1.firstScore.total = 3, lesson1.firstScore.lost = 7, lesson1.firstScore.percentage = 30;
    lesson1.secondScore.total = 4, lesson1.secondScore.lost = 6, lesson1.secondScore.percentage = 40;
    // This is the index the selection leaves when nothing is open, so the reset has to make the
    // lesson selectable again.
    lesson1.current = -1;
    ResetLesson1();
    for (const auto* series : {&lesson1.first, &lesson1.second})
        for (const SeriesEntry& e : *series) EXPECT_EQ(e.value, 2);
    for (const Score* score : {&lesson1.firstScore, &lesson1.secondScore}) {
        EXPECT_EQ(score->total, 0);
        EXPECT_EQ(score->lost, 0);
        EXPECT_EQ(score->percentage, 0);
    }
    EXPECT_EQ(lesson1.current, 0);
}

// ---- On the screen ----

class Lesson1Screen : public FedTest {
protected:
    // The exercise screen: the lesson set, the square marked, the panel with its lines.
    void ExerciseScreen(int16_t square) {
        StartFresh(false);
        BuildBoardView();
        // The help test expects this same pointer number once the help has closed.
        pointerSprite = 19;
        // A failed ASSERT leaves only this helper, not the test that called it; the test body
        // would carry on with an unfinished screen.
        ASSERT_EQ(LoadScreenSet(".\\spr\\_l1.spr"), 0);
        // The corners are inclusive: 0 to 319 by 0 to 199 covers the whole 320 by 200 screen.
        FillRect(0, 0, 319, 199, 0);
        DrawSprite(0, 0, 3);
        ClearPanelNoRefresh();
        ClearBoardNoRefresh();
        WriteWrappedTextNoRefresh(2, InLanguage(kLesson1WriteTheNameOfTheSquare));
        WriteScoreNoRefresh(2, 0, 0);
        MarkSquareNoRefresh(square);
        RefreshScreen();
    }
    // The language is read at each call, so a text follows currentLanguage as it stands at that
    // moment.
    static const char* InLanguage(const LangText& t) { return t[size_t(currentLanguage)]; }
};

TEST_F(Lesson1Screen, TheShownAnswerDrawsBothArrowsAndPutsEverythingBack) {
    // None of these squares lies on rank 1 or the a-file, because the checks below look at sq - 8
    // and sq - 1 and need both to be neighbours on the board.
    for (const char* name : {"e5", "b7", "h4", "d8"}) {
        SCOPED_TRACE(name);
        const int16_t sq = NameToSquare(name);
        ExerciseScreen(sq);
        const auto before = ScreenBytes();
        std::vector<uint8_t> upArrow, bothArrows;
        // The steps are queued first and used up while ShowSquareNameAnswer waits: a shot at the
        // first wait, a key to end it, a shot at the second wait, a key to end that. Swapping a
        // shot with its key would photograph the wrong stage.
        feed::Do([&] { upArrow = ScreenBytes(); });
        feed::Key(' ');
        feed::Do([&] { bothArrows = ScreenBytes(); });
        feed::Key(' ');
        ShowSquareNameAnswer(sq);
        EXPECT_EQ(ScreenBytes(), before) << "the board, the mark and the panel are back";
        // ExerciseScreen marked the square, and the answer must leave that mark in the board's
        // data as well as in the picture.
        EXPECT_EQ(boardSquares[size_t(sq)].mark, 1);
        // The head of the vertical arrow stands just below the square, that of the
        // horizontal one just left of it, and only the second wait shows the latter.
        auto differs = [&](const std::vector<uint8_t>& shot, int16_t s) {
            // The outermost pixels of the cell are left out, so a change along its border does not
            // count as an arrow inside it.
            for (int y = SquareTop(s) + 2; y < SquareTop(s) + kCell - 1; ++y)
                for (int x = SquareLeft(s) + 2; x < SquareLeft(s) + kCell - 1; ++x)
                    if (shot[size_t(y * 320 + x)] != before[size_t(y * 320 + x)]) return true;
            return false;
        };
        // For e5, square 36, the cells looked at are 28 (e4), 35 (d5), 4 (e1) and 32 (a5). For b7,
        // square 49, the head and the start of the horizontal shaft share one cell, 48 (a7).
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
    // The mark goes before the reference shot is taken, so the comparison after the help is with
    // an unmarked board.
    UnmarkSquare(sq);
    const auto before = ScreenBytes();
    // It starts false and is set only by the queued step, so the test also fails if the help never
    // waits for input.
    bool named = false;
    feed::Do(
        [&] { named = Visible(WrapLines(InLanguage(kLesson1TheseAreTheSquaresNames))[0]) && ScreenBytes() != before; });
    feed::Key(' ');
    ShowNamedBoardHelp();
    EXPECT_TRUE(named);
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_EQ(std::string(lastScreenSetName), ".\\spr\\_l1.spr") << "the lesson's set is loaded again";
    EXPECT_EQ(pointerSprite, 19);
}

// ---- Texts ----

std::vector<std::string> Words(const std::string& text) {
    // Splitting at white space makes runs of blanks and a trailing blank vanish, so two texts
    // compare equal whatever their line breaks.
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

TEST(Lesson1Texts, EveryTextFitsItsPlaceWholeInEveryLanguage) {
    StartHeadlessGame();
    // The panel lines each text may take. The framing writes on lines 7 and 8 under kLesson1LettersVerticalNumbersHorizontal;
    // the answer field stands on line 7 under the prompt; the shown answer writes its second
    // text from line 3.
    struct Place {
        const LangText* text;
        // Both ends are included, so a place holds last - first + 1 lines: 1 to 6 allows six, 7 to
        // 7 allows one.
        int16_t first, last;
    } places[] = {
        {&kLesson1Label, 3, 3},
        {&kLesson1Title, 5, 5},
        {&kLesson1ChessIsABattleBetweenTwoPlayers, 1, 12},
        {&kLesson1BoardOf64Squares, 1, 12},
        {&kLesson1EachSquareHasLetterAndNumber, 1, 12},
        {&kLesson1LettersVerticalNumbersHorizontal, 1, 6},
        {&kLesson1VerticalLabel, 7, 7},
        {&kLesson1HorizontalLabel, 7, 7},
        {&kLesson1SquareNamedByCoordinates, 1, 12},
        {&kLesson1TheseAreTheSquaresNames, 5, 12},
        {&kLesson1WriteTheNameOfTheSquare, 2, 5},
        {&kLesson1FirstFindTheLetter, 1, 2},
        {&kLesson1ThenTheNumber, 3, 5},
        {&kExercisesHeading, 1, 1},
    };
    for (size_t lang = 0; lang < 5; ++lang) {
        for (const LangText* t : kLesson1Texts) {
            // ASSERT rather than EXPECT, because the next line would pass a null pointer on and
            // stream it.
            ASSERT_NE((*t)[lang], nullptr);
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[lang])) << (*t)[lang];
        }
        for (const Place& p : places) {
            const std::string text = (*p.text)[lang];
            const auto lines = WrapLines(text);
            EXPECT_LE(int(lines.size()), p.last - p.first + 1) << text;
            std::string joined;
            // The added blank keeps the last word of one line apart from the first of the next. A
            // word split by the wrapping would then show up as two words and fail the comparison.
            for (const std::string& l : lines) joined += l + " ";
            EXPECT_EQ(Words(joined), Words(text)) << "no word is cut: " << text;
        }
        // The presentation writes the title across the screen.
        EXPECT_LE(PanelTextWidth(kLesson1Title[lang]), 300) << kLesson1Title[lang];
    }
}
}  // namespace
