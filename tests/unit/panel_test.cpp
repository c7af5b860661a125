// The text panel: one line, the word wrap, the score lines, the feedback, the choices, the
// blinking prompt, the two pop-ups; and that every framework text fits where it is
// shown, in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "text_fit.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {
// What panel line n shows.
std::string Line(int16_t n) {
    // The region asked for is a single pixel row, and the test on e.y keeps only texts that start
    // on that row. Several texts on one line are joined with no blank between them.
    std::string out;
    for (const TextEntry& e : TxtLogTake(kPanelX1, PanelLineY(n), kPanelX2, PanelLineY(n)))
        if (e.y == PanelLineY(n)) out += e.text;
    return out;
}

// Each test starts from a freshly drawn lesson screen without a mouse, so a picture taken at the
// start of a test holds no panel text of an earlier one.
class Panel : public FedTest {
protected:
    void SetUp() override { LessonScreen(false); }
};

// The usable panel lines are 1 to 13. Writes to 0 and 14 must leave every screen byte alone, and
// an empty text is no way to erase a line: "five" stays as it was.
TEST_F(Panel, OneLineIsCutToThirtyNineCharactersAndNinetyFourPixels) {
    const auto before = ScreenBytes();
    WritePanelLine(0, "nothing");
    WritePanelLine(14, "nothing");
    EXPECT_EQ(ScreenBytes(), before);
    WritePanelLine(5, "five");
    const auto withFive = ScreenBytes();
    WritePanelLine(5, "");
    EXPECT_EQ(ScreenBytes(), withFive);
    EXPECT_EQ(Line(5), "five");

    // These letters run out of pixels before they run out of characters, so this text tests the
    // width limit, while the row of i further down tests the character limit.
    const std::string wide = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";  // 50
    WritePanelLine(6, wide);
    EXPECT_LE(PanelTextWidth(Line(6)), kPanelWidth);
    EXPECT_EQ(wide.substr(0, Line(6).size()), Line(6));
    // One more character would have been too wide, so the cut is as late as it can be. This also
    // fails if nothing was cut, since the prefix would then be the whole shown text, which fits.
    EXPECT_GT(PanelTextWidth(wide.substr(0, Line(6).size() + 1)), kPanelWidth);
    const std::string narrow(50, 'i');
    WritePanelLine(7, narrow);
    EXPECT_LE(Line(7).size(), kLineChars);
    // A shorter text over a longer one leaves nothing of the old one.
    WritePanelLine(6, "ab");
    EXPECT_EQ(Line(6), "ab");
}

// The same rules are checked on every case: no line is too wide, none begins or ends with a blank,
// and each line is filled as far as it goes. Joining the lines again must then give back the text.
TEST_F(Panel, WrapBreaksAtBlanksWithinTheWidth) {
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"a long text", "We advise redoing the second set of exercises and all of the others you did not score well"},
        {"leading blanks", "   the start is skipped and so are blanks at the start of every later line of it"},
        {"double blanks stay", "two  blanks  in a row stay as they are inside a line"},
        {"a word wider than the panel", "a WWWWWWWWWWWWWWWWWWWWWW word and more words after it"},
        {"one word", "Single"},
    };
    for (const Case& c : cases) {
        const auto lines = WrapLines(c.text);
        // An assertion rather than an expectation, because the loops below rely on at least one
        // line and front() and back() on lines that are not empty.
        ASSERT_FALSE(lines.empty()) << c.what;
        std::string joined;
        for (const std::string& l : lines) {
            EXPECT_LE(PanelTextWidth(l), kPanelWidth) << c.what << ": " << l;
            EXPECT_NE(l.front(), ' ') << c.what << ": " << l;
            EXPECT_NE(l.back(), ' ') << c.what << ": " << l;
            joined += (joined.empty() ? "" : " ") + l;
        }
        // Greedy: the next line's first word would not have fitted on this one.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            // For a line of a single word find gives npos, and substr then takes the whole line,
            // which is the word wanted.
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(PanelTextWidth(lines[i] + " " + next), kPanelWidth) << c.what << ": " << lines[i];
        }
        std::string text = c.text;
        // Only the blanks before the first word are dropped by design, so they are removed from
        // the expected text as well.
        text = text.substr(text.find_first_not_of(' '));
        // The word that is too wide loses its end, so the joined lines can't equal the text in
        // that case; it gets its own checks after the loop.
        if (std::string(c.what) != "a word wider than the panel") {
            EXPECT_EQ(joined, text) << c.what;
        }
    }
    EXPECT_NE(WrapLines(cases[2].text)[0].find("two  blanks"), std::string::npos);
    const auto wide = WrapLines(cases[3].text);
    // Three lines must exist before they are indexed: the word before the wide one, the wide one
    // itself, and the text after it.
    ASSERT_GE(wide.size(), 3u);
    EXPECT_EQ(wide[0], "a");
    EXPECT_EQ(wide[1].substr(0, 5), "WWWWW");  // alone on its line, cut
    EXPECT_EQ(wide[2].substr(0, 4), "word");
}

TEST_F(Panel, TheWrappedTextTakesTheLinesItNeedsAndNoMore) {
    const char* text = "We advise redoing the second set of exercises and all of the others you did not score well";
    const size_t need = WrapLines(text).size();
    ASSERT_GE(need, 4u);
    WritePanelLine(12, "keep");
    WriteWrappedText(1, text);
    for (int16_t n = 1; n <= int16_t(need); ++n) EXPECT_EQ(Line(n), WrapLines(text)[size_t(n - 1)]);
    EXPECT_EQ(Line(int16_t(need + 1)), "");
    EXPECT_EQ(Line(12), "keep");
    // From line 12 only two lines fit; nothing is written below the panel.
    ClearPanel();
    const auto below = std::vector<uint8_t>(screenBuffer + 187 * 320, screenBuffer + 200 * 320);
    WriteWrappedText(12, text);
    EXPECT_EQ(Line(12), WrapLines(text)[0]);
    EXPECT_EQ(Line(13), WrapLines(text)[1]);
    EXPECT_EQ(std::vector<uint8_t>(screenBuffer + 187 * 320, screenBuffer + 200 * 320), below);
}

TEST_F(Panel, ScoreLinesInTheirFormats) {
    struct Case {
        int16_t lang;
        const char *counter, *points, *score;
    } cases[] = {
        {1, "Exer. 3 of8", "Exer. points 2", "Tot.4 Perc.80"},
        {0, "Eserc. 3 di8", "Punti eserc. 2", "Tot.4 Perc.80"},
        {3, "Aufg. 3 von8", "Aufg. Punkte 2", "Ges.4 Proz.80"},
    };
    // The numbers are the same in each language: exercise 3 of 8, 2 points, total 4, 80 percent.
    // The missing blank before the 8 is part of the expected format.
    for (const Case& c : cases) {
        currentLanguage = c.lang;
        WriteExerciseCounter(3, 8);
        WriteScore(2, 4, 80);
        EXPECT_EQ(Line(10), c.counter);
        EXPECT_EQ(Line(11), c.points);
        EXPECT_EQ(Line(12), c.score);
        WriteFinalScore(4, 80);
        EXPECT_EQ(Line(11), c.score);
    }
    // The loop ends in another language, and ScoreText takes its words from currentLanguage, so it
    // has to be set again here.
    currentLanguage = 1;
    EXPECT_EQ(ScoreText(0, 100), "Tot.0 Perc.100");
    EXPECT_EQ(fontSlots[1].textColour, kTextColours[0]);  // the colour is back to plain text
}

TEST_F(Panel, FeedbackOnLineNine) {
    WritePanelLine(9, "old");
    BlinkRightAnswer();
    EXPECT_EQ(Line(9), "");
    BlinkWrongAnswer();
    EXPECT_EQ(Line(9), "");
    ShowTryAgain();
    EXPECT_EQ(Line(9), "Try again");
    EXPECT_EQ(fontSlots[1].textColour, kTextColours[0]);
}

TEST_F(Panel, PressAnyKeyIsCentredOnLineThirteen) {
    ShowPressAnyKey();
    // The whole width of the screen is searched, so a second text anywhere on this row would break
    // the count of one.
    const auto on = TxtLogTake(0, 178, 319, 178);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(on[0].text, "press any key");
    // The panel's middle is at x 55, and half the text's width is taken off it to get the left
    // edge.
    EXPECT_EQ(on[0].x, 55 - PanelTextWidth("press any key") / 2);
}

// Both records of the screen must come back: the pixels, compared byte by byte, and the log of
// texts, which has to name the old line again and not "help".
TEST_F(Panel, ThePanelIsSavedAndPutBack) {
    WriteWrappedText(1, "a text in the panel");
    const auto before = ScreenBytes();
    SavePanelArea();
    ClearPanel();
    WritePanelLine(3, "help");
    RestorePanelArea();
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_EQ(Line(1), WrapLines("a text in the panel")[0]);
}

TEST_F(Panel, RepeatOrContinueTakesOnlyTheArrowsOrTheMenuRequest) {
    // The check is queued ahead of the keys and so runs while the question is on the panel, before
    // any answer is read.
    feed::Do([] {
        EXPECT_EQ(Line(2), "Left Arrow");
        EXPECT_EQ(Line(6), "to continue");
    });
    // These two keys are no answer here. They must be swallowed, and the Ctrl+Left behind them
    // decides the result.
    feed::Key(key::kCtrlEnter);
    feed::Key('?');
    feed::Key(key::kCtrlLeft);
    EXPECT_EQ(AskRepeatOrContinue(), in::kLeft);
    feed::Key(key::kCtrlRight);
    EXPECT_EQ(AskRepeatOrContinue(), in::kRight);
    // A menu request gives the same result as the right arrow, so a caller can't tell the two
    // apart by the return value alone.
    feed::Key(key::kAltM);
    EXPECT_EQ(AskRepeatOrContinue(), in::kRight);
}

TEST_F(Panel, SecondSeriesOnOKElseTheMenu) {
    // Ctrl+Enter stands for OK and asks for the second series, reported as kLeft; the other inputs
    // tried below give kRight.
    feed::Key(key::kCtrlEnter);
    EXPECT_EQ(AskSecondSeries(), in::kLeft);
    EXPECT_NE(Line(1), "");
    // Any other key goes on at once: it is not eaten by the look for a menu request.
    feed::Key('x');
    EXPECT_EQ(AskSecondSeries(), in::kRight);
    feed::Key(key::kAltM);
    EXPECT_EQ(AskSecondSeries(), in::kRight);
    // No key is fed for this call, so the pending request alone has to end it.
    menuRequested = 1;  // a request already pending
    EXPECT_EQ(AskSecondSeries(), in::kRight);
}

// The yes letter belongs to the language: y means yes in language 1 but no in language 2, where it
// is o. The capital counts too, and a cursor key is a no.
TEST_F(Panel, TheQuitQuestionAnswersByTheYesLetterOfTheLanguage) {
    struct Case {
        int16_t lang;
        int16_t key;
        int16_t yes;
    } cases[] = {
        {2, 'o', 1}, {2, 'y', 0}, {1, 'y', 1}, {1, 'Y', 1}, {1, 'n', 0}, {3, 'j', 1}, {0, 's', 1}, {4, 's', 1},
        {1, key::kUp, 0},
    };
    const auto before = ScreenBytes();
    // After each answer the pop-up must have undone all it changed: the picture, the name of the
    // loaded set, the pointer sprite and the number of sprites, which would grow if its own were
    // left behind.
    const int16_t sprites = SpriteCount();
    for (const Case& c : cases) {
        currentLanguage = c.lang;
        feed::Do([] { EXPECT_TRUE(Visible(kAreYouSure[size_t(currentLanguage)])); });
        feed::Key(c.key);
        EXPECT_EQ(AskAreYouSure(kQuit[size_t(currentLanguage)]), c.yes) << c.lang << " " << c.key;
        EXPECT_EQ(ScreenBytes(), before);
        // The cursor key arrives as two bytes. If only the first were read, the second would still
        // be waiting here and would pass for the next key.
        EXPECT_FALSE(KbdHit());
        EXPECT_STREQ(lastScreenSetName, ".\\spr\\_board.spr");
        EXPECT_EQ(pointerSprite, 20);
        EXPECT_EQ(SpriteCount(), sprites);
    }
}

TEST_F(Panel, TheMessageBoxWaitsForAKeyOrAClick) {
    const auto before = ScreenBytes();
    const std::string text = "Illegal move";
    feed::Do([&] {
        EXPECT_TRUE(Visible(text));
        // The box reaches 20 pixels beyond the centred text on the left. A text 60 pixels wide
        // would put the corner at x 160 - 30 - 20 = 110, and the inside colour begins one pixel
        // further right and down.
        const int16_t w = PanelTextWidth(text);
        EXPECT_EQ(screenBuffer[70 * 320 + 160 - w / 2 - 20], 102);  // the frame's corner
        EXPECT_EQ(screenBuffer[71 * 320 + 160 - w / 2 - 19], popupInsideColour);
    });
    feed::Key(key::kF7);  // a key without a character is taken whole
    ShowMessageBox(text);
    EXPECT_FALSE(KbdHit());
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_FALSE(Visible(text));
    // The same box again, now closed by a click. The picture must match the one taken at the start
    // of the test, before the mouse was there.
    MouSetPresent(true);
    StartMouse();
    pointerSprite = 20;
    feed::Click(10, 10);
    ShowMessageBox(text);
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(Panel, ThePromptBlinksUntilAnInput) {
    std::vector<bool> seen;
    auto look = [&] { seen.push_back(Visible("press any key")); };
    feed::Do(look);
    // A tick lasts about 55 ms, so a wait of 440 ms is 8 ticks. With the look before the loop this
    // makes 9 looks spread over 64 ticks.
    for (int i = 0; i < 8; ++i) {
        feed::Wait(440);  // 8 ticks
        feed::Do(look);
    }
    feed::Key('k');
    EXPECT_EQ(WaitBlinkingPressAnyKey(), in::kNothing);
    EXPECT_FALSE(Visible("press any key"));
    // About 16 ticks on and 16 off: looks 8 ticks apart see each state twice in a row.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_TRUE(seen[0]);
    // Over 64 ticks a state of 16 ticks changes about four times. One more or less is allowed,
    // because a look may fall just before or after a change.
    int changes = 0;
    for (size_t i = 1; i < seen.size(); ++i) changes += seen[i] != seen[i - 1];
    EXPECT_GE(changes, 3);
    EXPECT_LE(changes, 5);
}

// An ordinary key ends the wait with kNothing, but a key that stands for an icon must come through
// with its own code, so that the caller can act on it.
TEST_F(Panel, ThePromptPassesOnIcons) {
    feed::Key('?');
    EXPECT_EQ(WaitBlinkingPressAnyKey(), in::kHelp);
    feed::Key(key::kCtrlLeft);
    EXPECT_EQ(WaitBlinkingPressAnyKey(), in::kLeft);
}

TEST(PanelDeath, APopupThatCannotGiveTheScreenItsSetBackEndsTheProgram) {
    // In this style the child process runs the test from its start instead of going on from a
    // fork, so the block below sets up its own game and input.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartHeadlessGame();
            feed::Begin();
            LoadScreenSet(".\\spr\\_gone.spr");  // the screen's set vanished
            feed::Key('n');
            AskAreYouSure("Quit");
        },
        ::testing::ExitedWithCode(254), "");
}

// ---- every text fits its place, in every language ----

TEST_F(Panel, EveryTextFitsWhereItIsShown) {
    // Each entry gives either a width in pixels for a text on one line, with 0 lines, or a width
    // of 0 and the number of panel lines the wrapped text may take.
    const TextPlace places[] = {
        {&kPressAnyKey, kPanelWidth, 0},
        {&kRightAnswer, kPanelWidth, 0},
        {&kWrongAnswer, kPanelWidth, 0},
        {&kTryAgain, kPanelWidth, 0},
        {&kToContinue, kPanelWidth, 0},
        {&kRightArrow, kPanelWidth, 0},
        {&kToRepeat, kPanelWidth, 0},
        {&kLeftArrow, kPanelWidth, 0},
        {&kQuit, 150, 0},
        {&kAreYouSure, 150, 0},
        {&kYesLabel, 28, 0},
        {&kNoLabel, 40, 0},
        {&kChooseAPiece, 86, 0},
        {&kAdviseRedoingSecondSetOfExercises, 0, 13},
        {&kAdviseRepeatingLessonAndExercises, 0, 12},
        {&kPressOkForSecondSetAnyKeyForMenu, 0, 13},
    };
    for (int16_t lang = 0; lang < 5; ++lang) {
        // The text builders below take no language argument, so the global must be set before they
        // are called.
        currentLanguage = lang;
        for (const LangText* t : kFrameworkTexts)
            EXPECT_TRUE(UsesOnlyFontLetters((*t)[size_t(lang)])) << (*t)[size_t(lang)];
        ExpectTextsFit(places, lang);
        // The counters are tried with the largest numbers expected, since more digits make a wider
        // line.
        EXPECT_LE(PanelTextWidth(ExerciseCounterText(99, 99)), kPanelWidth) << lang;
        EXPECT_LE(PanelTextWidth(PointsText(99)), kPanelWidth) << lang;
        EXPECT_LE(PanelTextWidth(ScoreText(999, 100)), kPanelWidth) << lang;
    }
}
}  // namespace
