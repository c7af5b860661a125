// Keys, the mouse latch, the icons, the menu request, the answer field and the yes/no buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "input/input.h"
#include "input/pointer.h"
#include "panel/panel.h"
#include "platform/program_exit.h"
#include "shell/shell.h"
#include "user_feed.h"

namespace {
class Input : public FedTest {
protected:
    // End is the way out: the program's own, with its quit question.
    static void SetUpTestSuite() {
        // This function hides the base class's static one of the same name, so the base set-up has
        // to be called by hand, before the exit handler is set.
        FedTest::SetUpTestSuite();
        SetExitHandler(ShellExit);
    }
    // Tests start on the lesson screen without a mouse; those that click or move the pointer call
    // LessonScreen(true) themselves.
    void SetUp() override { LessonScreen(false); }
};

TEST_F(Input, KeyCodesAreCharactersOrScanCodesTimes256) {
    // A character other than 0 is returned as a signed byte, so 200 becomes 200 - 256 = -56. With
    // character 0 the scan code counts: 0x48 x 256 = 0x4800.
    struct Case {
        uint8_t ch, scan;
        int16_t code;
    } cases[] = {
        {'a', 0, 'a'},      {'!', 0, 33},        {13, 0, 13},         {10, 0, 10},
        {200, 0, -56},      // a character of 128 or more comes back as a signed byte
        {0, 0x48, 0x4800},  {0, 0x4D, 0x4D00},   {0, 0x41, 0x4100},   {0, 0x73, 0x7300},
        {0, 0x53, 0x5300},
    };
    EXPECT_EQ(ReadKey(0), 0);  // nothing waits
    for (const Case& c : cases) {
        KbdPush(c.ch, c.scan);
        EXPECT_EQ(ReadKey(0), c.code) << int(c.ch) << "/" << int(c.scan);
        EXPECT_EQ(menuRequested, 0);
    }
    EXPECT_FALSE(KbdHit());
}

// ReadKey raises menuRequested on Alt+M and drops it at the next key. While it is up,
// CheckMenuRequest answers 1 and leaves the keyboard alone; once it is down, it reads a key to
// find out.
TEST_F(Input, AltMIsTheMenuRequestUntilTheNextKey) {
    KbdPush(0, 0x32);
    KbdPush('x');
    EXPECT_EQ(ReadKey(0), key::kAltM);
    EXPECT_EQ(menuRequested, 1);
    EXPECT_EQ(CheckMenuRequest(), 1);  // reads nothing more
    EXPECT_TRUE(KbdHit());
    EXPECT_EQ(CheckMenuRequest(), 1);
    EXPECT_EQ(ReadKey(0), 'x');
    EXPECT_EQ(menuRequested, 0);
    KbdPush('y');
    EXPECT_EQ(CheckMenuRequest(), 0);  // the waiting key is eaten
    EXPECT_FALSE(KbdHit());
}

TEST_F(Input, EndAsksTheQuitQuestionAndDecliningGivesEndBack) {
    const auto before = ScreenBytes();
    // The check and the 'n' are queued first but used only when the question waits for input. End
    // itself is pushed straight into the keyboard, so ReadKey meets it first.
    feed::Do([] { EXPECT_TRUE(Visible("Are you sure?")); });
    feed::Key('n');
    feed::PushKey(key::kEnd);
    EXPECT_EQ(ReadKey(0), key::kEnd);
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_FALSE(Visible("Are you sure?"));
    // Asking must also leave the board's sprite set and the pointer's sprite in force, or later
    // drawing would use the wrong pictures.
    EXPECT_STREQ(lastScreenSetName, ".\\spr\\_board.spr");
    EXPECT_EQ(pointerSprite, 20);
}

TEST_F(Input, AKeyWithoutACharacterAnswersTheQuitQuestionWhole) {
    // Up is no; its scan code ('H') must not stay behind as a key of its own. In Italian
    // Delete's scan code is 'S', the yes letter.
    for (int16_t lang : {1, 0}) {
        // Language 0 is the Italian case: if Delete's scan code were taken for a letter, it would
        // say yes and the program would quit instead of returning End.
        currentLanguage = lang;
        feed::Key(lang == 1 ? key::kUp : key::kDelete);
        feed::PushKey(key::kEnd);
        EXPECT_EQ(ReadKey(1), key::kEnd);
        EXPECT_FALSE(KbdHit());
    }
}

// TakeKeyOrClick does not wait: it gives 0 when nothing happened, and otherwise uses up the key or
// click it reports, so one click counts once.
TEST_F(Input, KeyPressTakesAClickOrAKey) {
    LessonScreen(true);
    EXPECT_EQ(TakeKeyOrClick(), 0);
    KbdPush('q');
    EXPECT_EQ(TakeKeyOrClick(), 1);
    EXPECT_FALSE(KbdHit());
    MouButton(0, true);
    MouButton(0, false);
    EXPECT_EQ(TakeKeyOrClick(), 1);
    // The release is taken together with the click; left standing, it would be reported again by
    // the next call.
    EXPECT_EQ(buttonReleased, 0);
    EXPECT_EQ(TakeKeyOrClick(), 0);
}

// The press count is 1 on the first poll after the button goes down and 0 while it stays down.
// Only letting go arms it again, and the release itself is no press.
TEST_F(Input, APressIsReportedOnceUntilTheButtonIsLetGo) {
    LessonScreen(true);
    int16_t st = 0, n = 0, x = 0, y = 0;
    MouMoveTo(30, 50);
    MouButton(0, true);
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 50);
    for (int i = 0; i < 5; ++i) {  // held down
        GetMousePress(0, st, n, x, y);
        EXPECT_EQ(n, 0);
    }
    MouButton(0, false);
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(n, 0);
    MouButton(0, true);
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(n, 1);
    MouButton(0, false);
}

TEST_F(Input, ThePointerStaysInItsRange) {
    LessonScreen(true);
    int16_t st = 0, n = 0, x = 0, y = 0;
    MouMoveTo(319, 0);
    GetMousePress(0, st, n, x, y);
    // The pointer is held 4 pixels inside the edges: 319 becomes 315 and 0 becomes 4.
    EXPECT_EQ(x, 315);
    EXPECT_EQ(y, 4);
    SetMouseYBound(102, 198);  // the menu's range
    // A new range takes effect at the next poll even though the mouse did not move. Its lower end
    // lifts y from 4 to 102, while at the bottom the pointer stops at 195, before the 198 asked
    // for.
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(y, 102);
    MouMoveTo(10, 199);
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(y, 195);
    EXPECT_EQ(x, 10);
    // The driver was told where the pointer is now.
    int16_t dx = 0, dy = 0;
    uint16_t b = 0;
    // If the driver still held 199, its position and the program's would differ after the pointer
    // was stopped at 195.
    MouPosition(dx, dy, b);
    EXPECT_EQ(dy, 195);
    // Under the menu's range the move to y = 100 below would be pushed to 102.
    SetMouseYBound(0, 199);
    // Without a pointer sprite positions and presses still come, and nothing is drawn.
    pointerSprite = -1;
    const auto before = ScreenBytes();
    MouMoveTo(200, 100);
    MouButton(0, true);
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(ScreenBytes(), before);
    MouButton(0, false);
}

TEST_F(Input, WithoutAMouseNothingIsReportedAndNothingMoves) {
    // The unusual start values tell what is written from what is left alone: the state and the
    // count are overwritten, while x and y keep theirs.
    int16_t st = 7, n = 7, x = 11, y = 22;
    GetMousePress(0, st, n, x, y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 22);
    EXPECT_EQ(TakeMousePresses(), 0);
}

TEST_F(Input, ThePointerIsInTheBufferOnlyDuringAPoll) {
    LessonScreen(true);
    const auto before = ScreenBytes();
    int16_t st = 0, n = 0, x = 0, y = 0;
    MouMoveTo(200, 100);
    GetMousePress(0, st, n, x, y);
    // -1 means that no pointer stands in the buffer. The poll takes it out again before returning,
    // so code that draws or compares the screen between polls does not meet it.
    EXPECT_EQ(pointerDrawn, -1);
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(Input, ClicksOnTheIconsGiveTheirCodes) {
    LessonScreen(true);
    // The points come in pairs, the upper left and lower right of each icon, so (51, 40) and (75,
    // 65) both give 65.
    struct Case {
        int16_t x, y, code;
    } cases[] = {
        {5, 40, 64},  {48, 65, 64},  {51, 40, 65}, {75, 65, 65}, {80, 40, 66},
        {104, 65, 66}, {51, 11, 67}, {75, 36, 67}, {80, 11, 68}, {104, 36, 68},
    };
    const auto before = ScreenBytes();
    for (const Case& c : cases) {
        feed::Click(c.x, c.y);
        EXPECT_EQ(WaitForIcon(), c.code) << c.x << "," << c.y;
    }
    EXPECT_EQ(ScreenBytes(), before);  // the pressed look is taken off again
    // Beside the icons nothing happens; Enter is not OK, Ctrl+Enter is.
    feed::Click(49, 50);
    feed::Click(60, 38);
    feed::Key(key::kEnter);
    feed::Key('x');
    feed::Key(key::kCtrlEnter);
    EXPECT_EQ(WaitForIcon(), in::kOK);
}

TEST_F(Input, KeysStandForTheIcons) {
    struct Case {
        int16_t key, code;
    } cases[] = {{10, 64}, {'!', 68}, {'?', 67}, {key::kAltM, 110}, {key::kCtrlLeft, 65}, {key::kCtrlRight, 66}};
    // Each key goes through both readers. PollIconOrKey does not wait, so its key must be there
    // already; WaitForIcon has to pass over the 'w' and go on to the next key.
    for (const Case& c : cases) {
        feed::PushKey(c.key);
        EXPECT_EQ(PollIconOrKey(), c.code);
        feed::Key('w');  // not an icon: the wait goes on
        feed::Key(c.key);
        EXPECT_EQ(WaitForIcon(), c.code);
    }
}

TEST_F(Input, OnePollAtATime) {
    LessonScreen(true);
    // PollIconOrKey tells no input (kNone) from a key that stands for no icon (kNothing).
    // PollIconClick gives kNothing in both cases tried below: no new click, and a click off the
    // icons.
    EXPECT_EQ(PollIconOrKey(), in::kNone);
    KbdPush('z');
    EXPECT_EQ(PollIconOrKey(), in::kNothing);
    MouMoveTo(20, 50);
    MouButton(0, true);  // held over OK: one OK, not a stream of them
    EXPECT_EQ(PollIconOrKey(), in::kOK);
    EXPECT_EQ(PollIconOrKey(), in::kNone);
    EXPECT_EQ(PollIconClick(), in::kNothing);
    MouButton(0, false);
    MouMoveTo(200, 100);
    MouButton(0, true);
    MouButton(0, false);
    EXPECT_EQ(PollIconClick(), in::kNothing);  // a click off the icons
}

TEST_F(Input, EveryWidgetThatReadsKeysAnswersAltM) {
    LessonScreen(true);
    std::string text;
    // EditSquareName's lambda holds text by reference, so text must outlive the list.
    const std::vector<std::pair<const char*, std::function<int16_t()>>> widgets{
        {"WaitForIcon", [] { return WaitForIcon(); }},
        {"WaitBlinkingPressAnyKey", [] { return WaitBlinkingPressAnyKey(); }},
        {"EditSquareName", [&] { return EditSquareName(text, 2, 29, 130, 6, 105); }},
        {"AskYesNoOrIcon", [] { return AskYesNoOrIcon(); }},
        {"AskYesNo", [] { return AskYesNo(); }},
    };
    for (const auto& [name, widget] : widgets) {
        feed::Key(key::kAltM);
        EXPECT_EQ(widget(), in::kMenu) << name;
        // The widget returns kMenu but leaves the request standing, so a caller further up can
        // still find it with CheckMenuRequest.
        EXPECT_EQ(CheckMenuRequest(), 1) << name;
    }
}

TEST_F(Input, TheAnswerFieldTakesASquareName) {
    std::string text;
    // The field holds two characters, so the x and the 5 after "e4" are dropped, and small letters
    // come out as capitals.
    feed::Type("e4x5");
    feed::Do([] { EXPECT_TRUE(Visible("E4")); });
    feed::Key(key::kEnter);
    // The numbers are the length, the place, the frame's colour number and the inside colour. The
    // frame begins two rows above the given row, at 128.
    EXPECT_EQ(EditSquareName(text, 2, 29, 130, 6, 105), in::kOK);
    EXPECT_EQ(text, "E4");
    EXPECT_TRUE(Visible("E4"));  // the field stays drawn
    EXPECT_EQ(screenBuffer[128 * 320 + 29], kTextColours[6]);  // its frame
    EXPECT_EQ(screenBuffer[130 * 320 + 45], 105);        // its inside

    struct Case {
        const char* what;
        std::vector<int16_t> keys;
        int16_t result;
        const char* text;
    } cases[] = {
        {"Enter with one character is ignored", {'b', 13, 'H', 10}, 64, "BH"},
        {"Backspace and Ctrl+Backspace delete", {'a', '1', 8, 127, 'c', '3', 13}, 64, "C3"},
        {"Esc empties the field", {'a', '1', 27, 'g', '7', 13}, 64, "G7"},
        {"letters past h and digits past 8 are refused", {'i', '9', '0', 'Z', 'd', '2', 13}, 64, "D2"},
        {"insert mode at the end of the text changes nothing", {'a', 0x5200, 'b', 13}, 64, "AB"},
        {"answer", {'a', '!'}, 68, "A"},
        {"help", {'?'}, 67, ""},
        {"arrows", {'f', key::kCtrlRight}, 66, "F"},
        {"End declined changes nothing", {'a', key::kEnd, 'n', '5', 13}, 64, "A5"},
    };
    for (const Case& c : cases) {
        for (int16_t k : c.keys) feed::Key(k);
        // text still holds the former case's result. The help case follows "A" and expects "", so
        // each call must begin with an empty field.
        EXPECT_EQ(EditSquareName(text, 2, 29, 130, 6, 105), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

TEST_F(Input, TheAnswerFieldTakesOKOnlyWhenFull) {
    LessonScreen(true);
    std::string text;
    feed::Key('e');
    // Clicking OK obeys the same rule as Enter: with one character it is passed over and the field
    // keeps its E until the 4 arrives.
    feed::Click(20, 50);  // OK with one character: ignored
    feed::Key(13);        // and Enter too
    feed::Click(300, 5);  // beside everything
    feed::Key('4');
    feed::Click(20, 50);
    EXPECT_EQ(EditSquareName(text, 2, 29, 130, 6, 105), in::kOK);
    EXPECT_EQ(text, "E4");
    feed::Click(60, 20);
    EXPECT_EQ(EditSquareName(text, 2, 29, 130, 6, 105), in::kHelp);
}

TEST_F(Input, YesAndNoByTheirFirstLetters) {
    // 120 is yes and 130 is no. The yes letter depends on the language: y for 1, o for 2, j for 3
    // and s for 0 and 4, in either case.
    struct Case {
        int16_t lang;
        int16_t key, result;
    } cases[] = {
        {1, 'y', 120}, {1, 'N', 130}, {2, 'o', 120}, {2, 'O', 120}, {2, 'n', 130}, {3, 'j', 120},
        {0, 's', 120}, {4, 'S', 120}, {3, 'n', 130},
    };
    const auto before = ScreenBytes();
    for (const Case& c : cases) {
        currentLanguage = c.lang;
        feed::Key(c.key);
        EXPECT_EQ(AskYesNoOrIcon(), c.result) << c.lang << " " << char(c.key);
        EXPECT_EQ(ScreenBytes(), before);  // the strip is put back
    }
    // In French "y" is nothing: the question waits on.
    currentLanguage = 2;
    feed::Key('y');
    // Both buttons are still on the screen after the 'y', which shows that the question was not
    // answered; the 'n' then gives 130.
    feed::Do([] { EXPECT_TRUE(Visible("Oui")); EXPECT_TRUE(Visible("Non")); });
    feed::Key('n');
    EXPECT_EQ(AskYesNo(), 130);
}

TEST_F(Input, YesAndNoByClicks) {
    LessonScreen(true);
    // The first two clicks must be passed over: column 55 is in the gap, as No already answers at
    // 60, and row 70 is too high.
    feed::Click(55, 75);  // between the buttons
    feed::Click(30, 70);  // above the strip the buttons take
    feed::Click(20, 75);
    EXPECT_EQ(AskYesNoOrIcon(), 120);
    feed::Click(90, 80);
    EXPECT_EQ(AskYesNo(), 130);
    // AskYesNoOrIcon takes the icons, AskYesNo does not.
    feed::Click(90, 50);
    EXPECT_EQ(AskYesNoOrIcon(), in::kRight);
    // The same click that gave kRight above is ignored here, and so is Ctrl+Right; only the click
    // on No ends the question. Alt+M is still answered by AskYesNo, as the widget test shows.
    feed::Click(90, 50);
    feed::Key(key::kCtrlRight);
    feed::Click(60, 75);
    EXPECT_EQ(AskYesNo(), 130);
}
}  // namespace
