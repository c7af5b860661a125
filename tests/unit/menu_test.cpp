// The language screen and the lesson menu, driven by keys and by the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "shell/language_screen.h"
#include "font/font.h"
#include "lessons/registry.h"
#include "shell/lesson_record.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "texts/language.h"
#include "texts/texts.h"
#include "user_feed.h"

namespace {
// The colour a menu line is written in: the text colour c whose shades c+1.. its glyphs use.
int LineColour(int16_t line) {
    const int y0 = 102 + 8 * (line % 12), x0 = line < 12 ? 1 : 160;
    std::set<int> inks;
    for (int y = y0; y < y0 + 8; ++y)
        for (int x = x0; x < x0 + 150; ++x)
            if (screenBuffer[y * 320 + x] != 0) inks.insert(screenBuffer[y * 320 + x]);
    if (inks.empty()) return -1;
    for (int c : {int(kMenuHighlight), int(kMenuMarked), int(kMenuPlain)})
        if (*inks.begin() > c && *inks.rbegin() <= c + 15) return c;
    return -2;  // not one colour
}

class Shell : public FedTest {
protected:
    // End is the way out: the program's own, with its quit question.
    static void SetUpTestSuite() {
        FedTest::SetUpTestSuite();
        SetExitHandler(ShellExit);
    }
    void SetUp() override { Start(false); }
    void Start(bool mouse) {
        StartFresh(mouse);
        std::ranges::fill(menuLineMarked, 0);
        popupFrameColour = 172;
        popupInsideColour = 204;
    }
};

TEST_F(Shell, TheLanguageByKey) {
    struct Case {
        std::vector<int16_t> keys;
        int16_t lang;
    } cases[] = {
        {{'i'}, 0}, {{'I'}, 0}, {{'g'}, 1}, {{'G'}, 1}, {{'f'}, 2}, {{'F'}, 2}, {{'d'}, 3}, {{'D'}, 3},
        {{'e'}, 4}, {{'E'}, 4},
        {{'x', key::kEnd, key::kAltM, 'g'}, 1},  // End and Alt+M do nothing here
        {{0x4700}, 1},                            // Home's scan code is a G
        {{0x4900}, 0},                            // PgUp's an I
    };
    for (const Case& c : cases) {
        for (int16_t k : c.keys) feed::Key(k);
        EXPECT_EQ(SelectLanguage(), c.lang);
        EXPECT_FALSE(SpriteSetLoaded());  // the set is unloaded again
    }
}

TEST_F(Shell, TheLanguageScreenShowsItsLabels) {
    feed::Do([] { EXPECT_TRUE(Visible("   I      GB      F       D       E")); });
    feed::Key('g');
    EXPECT_EQ(SelectLanguage(), 1);
}

TEST_F(Shell, TheLanguageByClick) {
    Start(true);
    struct Case {
        int16_t x, y, lang;
    } cases[] = {
        {20, 120, 0}, {70, 140, 0}, {80, 130, 1}, {123, 130, 1}, {135, 125, 2},
        {180, 125, 2}, {195, 135, 3}, {240, 135, 3}, {248, 121, 4}, {301, 139, 4},
    };
    for (const Case& c : cases) {
        feed::Click(c.x, c.y);
        EXPECT_EQ(SelectLanguage(), c.lang) << c.x << "," << c.y;
    }
    feed::Click(75, 130);   // between Italian and English
    feed::Click(100, 141);  // below the strip
    feed::Click(100, 119);  // above it
    feed::Key('d');
    EXPECT_EQ(SelectLanguage(), 3);
}

TEST_F(Shell, CursorKeysInTheMenu) {
    struct Case {
        int16_t from, key, to;
    } cases[] = {
        {23, key::kUp, 21},   {21, key::kDown, 22},  // the menu then moves on to 23
        {23, key::kDown, 0},  {0, key::kUp, 23},      {5, key::kUp, 4},    {5, key::kDown, 6},
        {10, key::kRight, 22}, {11, key::kRight, 23}, {3, key::kRight, 15}, {23, key::kLeft, 11},
        {12, key::kLeft, 0},  {5, key::kLeft, 5},     {15, key::kRight, 15}, {7, 'x', 7},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuStep(c.from, c.key), c.to) << c.from << " " << c.key;
    EXPECT_EQ(MenuLineAt(1, 102), 0);
    EXPECT_EQ(MenuLineAt(159, 109), 0);
    EXPECT_EQ(MenuLineAt(159, 110), 1);
    EXPECT_EQ(MenuLineAt(160, 102), 12);
    EXPECT_EQ(MenuLineAt(200, 195), 23);
    EXPECT_EQ(MenuLineAt(200, 198), 23);  // the pointer's lowest row is still the last line
}

TEST_F(Shell, TheMenuReturnsTheLineChosenWithTheKeys) {
    struct Case {
        int16_t start;
        std::vector<int16_t> keys;
        int16_t line;
    } cases[] = {
        {0, {13}, 0},
        {0, {key::kDown, key::kDown, 10}, 2},
        {21, {key::kDown, 13}, 23},       // past the empty line
        {10, {key::kRight, 13}, 23},
        {23, {key::kUp, key::kLeft, 13}, 9},
        {0, {key::kUp, key::kUp, 13}, 21},
        {4, {'!', 27, key::kF1, 13}, 4},  // other keys do nothing
    };
    for (const Case& c : cases) {
        for (int16_t k : c.keys) feed::Key(k);
        EXPECT_EQ(RunMenu(c.start), c.line) << c.start;
        EXPECT_FALSE(SpriteSetLoaded());
        EXPECT_EQ(pointerMinY, 0);  // the pointer has the whole height again
    }
}

TEST_F(Shell, TheMenuShowsTheLastLessonRunInItsOwnColour) {
    menuLineMarked[3] = 1;
    feed::Do([] {
        EXPECT_TRUE(Visible("Rook"));
        EXPECT_TRUE(Visible("Against the computer"));
        EXPECT_EQ(LineColour(3), kMenuHighlight);
        for (int16_t l : {0, 2, 4, 12, 23}) EXPECT_EQ(LineColour(l), kMenuPlain) << l;
        EXPECT_EQ(LineColour(22), kMenuPlain);  // the report card's line
    });
    feed::Key(key::kDown);
    feed::Do([] {
        EXPECT_EQ(LineColour(3), kMenuMarked);
        EXPECT_EQ(LineColour(4), kMenuHighlight);
        EXPECT_EQ(LineColour(5), kMenuPlain);
    });
    feed::Key(13);
    EXPECT_EQ(RunMenu(3), 4);
}

// The ink between a line's number and its title, where its mark goes.
int MarkInk(int16_t line) {
    const int y0 = 102 + 8 * (line % 12), x0 = (line < 12 ? 0 : 160) + 17;
    int ink = 0;
    for (int y = y0; y < y0 + 7; ++y)
        for (int x = x0; x < x0 + 7; ++x) ink += screenBuffer[y * 320 + x] != 0;
    return ink;
}

TEST_F(Shell, EachLessonsMarkStandsBetweenItsNumberAndItsTitle) {
    ClearRecords();
    RecordLessonVisit(0, false, {true, 100}, 20260115);  // finished
    RecordLessonVisit(13, true, {}, 20260115);          // begun
    feed::Do([] {
        EXPECT_GT(MarkInk(0), 8);
        EXPECT_GT(MarkInk(13), 8);
        for (int16_t l : {1, 12, 23}) EXPECT_EQ(MarkInk(l), 0) << l;
        // The numbers end before the marks in every column.
        for (const LessonEntry& e : Lessons()) EXPECT_LE(TextWidth(e.number), 15) << e.number;
    });
    feed::Key(13);
    RunMenu(0);
    ClearRecords();
}

TEST_F(Shell, EndInTheMenuDeclinedLeavesItAsItWas) {
    std::vector<uint8_t> before;
    feed::Key(key::kDown);
    feed::Do([&] { before.assign(screenBuffer, screenBuffer + 64000); });
    feed::Key(key::kEnd);
    feed::Do([] { EXPECT_TRUE(Visible("Are you sure?")); EXPECT_TRUE(Visible("Quit")); });
    feed::Key('n');
    feed::Do([&] {
        EXPECT_EQ(std::vector<uint8_t>(screenBuffer, screenBuffer + 64000), before);
        EXPECT_FALSE(Visible("Are you sure?"));
        EXPECT_EQ(pointerSprite, 2);
    });
    feed::Key(key::kDown);
    feed::Key(13);
    EXPECT_EQ(RunMenu(0), 2);
}

TEST_F(Shell, ThePointerPicksTheLine) {
    Start(true);
    // A click made before the menu is shown does not count.
    MouMoveTo(40, 110);
    MouButton(0, true);
    MouButton(0, false);
    feed::Move(200, 102 + 8 * 5 + 3);
    feed::Do([] { EXPECT_EQ(LineColour(17), kMenuHighlight); });
    feed::Move(30, 102 + 8 * 7);
    feed::Do([] {
        EXPECT_EQ(LineColour(7), kMenuHighlight);
        EXPECT_EQ(LineColour(17), kMenuPlain);
    });
    feed::Click(30, 102 + 8 * 7);
    EXPECT_EQ(RunMenu(0), 7);
    // The lesson-less line of the right column opens the report card.
    feed::Move(250, 102 + 8 * 10 + 4);
    feed::Do([] { EXPECT_EQ(LineColour(22), kMenuHighlight); });
    feed::Click(250, 102 + 8 * 10 + 4);
    EXPECT_EQ(RunMenu(0), kReportCardLine);
    feed::Key(key::kF3);
    EXPECT_EQ(RunMenu(4), kReportCardLine);
    // Above the menu the pointer is held on its first row.
    feed::Click(30, 20);
    EXPECT_EQ(RunMenu(5), 0);
}
}  // namespace
