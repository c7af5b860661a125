// The machine underneath: the tick counter's rate and wrap, the retrace, console key bytes.
#include <gtest/gtest.h>

#include "graphics/screen.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "platform/timer.h"

namespace {
class Platform : public ::testing::Test {
protected:
    // Runs once for the whole suite, so clock and tick counter carry over from test to test. Each
    // test therefore sets the counter itself or measures from a time it has just read.
    static void SetUpTestSuite() {
        PlatOptions o;
        o.headless = true;
        PlatInit(o);
    }
};

TEST_F(Platform, TicksRiseAbout18TimesASecondAndWrap) {
    TimSetTicks(100);
    // Ten seconds at about 18.2 ticks a second give 182 ticks.
    HlWait(10'000'000);
    EXPECT_NEAR(TimTicks() - 100, 182, 1);
    TimSetTicks(65530);
    // 65540 doesn't fit in 16 bits and becomes 4, so a plain comparison with 65530 would call it
    // reached at once.
    const uint16_t target = uint16_t(65530 + 10);  // lies past the wrap
    EXPECT_FALSE(TicksReached(target));
    HlWait(300'000);  // about 5 ticks
    EXPECT_FALSE(TicksReached(target));
    // 700 ms in all are nearly 13 ticks, which takes the counter through 0 and past 4.
    HlWait(400'000);
    EXPECT_LT(TimTicks(), 100);
    EXPECT_TRUE(TicksReached(target));
}

TEST_F(Platform, RetraceComesSeventyTimesASecond) {
    WaitRetrace();
    const uint64_t t0 = TimMicros();
    WaitRetrace();  // still inside the same retrace
    EXPECT_LT(TimMicros() - t0, 1000u);
    // Two milliseconds leave the current retrace, so the next call has to wait for a new one.
    HlWait(2000);
    WaitRetrace();
    const uint64_t t1 = TimMicros();
    EXPECT_EQ(t1 % (1000000 / 70), 0u);  // the next retrace begins
    EXPECT_GT(t1, t0 + 2000);
    EXPECT_LE(t1 - t0, 1000000u / 70);
}

TEST_F(Platform, KeysWithoutACharacterArriveAsZeroAndScanCode) {
    KbdFlush();
    KeyBytes k{};
    ASSERT_TRUE(KeyByName("Alt+M", k));
    KbdPush(k.ch, k.scan);
    ASSERT_TRUE(KeyByName("g", k));
    KbdPush(k.ch, k.scan);
    // A zero byte announces a key without a character, and its scan code follows.
    EXPECT_EQ(KbdGet(), 0);
    EXPECT_EQ(KbdGet(), 0x32);
    EXPECT_EQ(KbdGet(), 'g');
    EXPECT_FALSE(KbdHit());
    EXPECT_FALSE(KeyByName("Hyper+Q", k));
}
}  // namespace
