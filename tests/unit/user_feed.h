// What a user does, fed to a widget that waits: each step runs when the program next waits
// for the user (its idle call) and the previous key or click has been taken, as the headless
// scripts release their events. A widget that still waits when the steps have run out is a
// fault: the test program stops with a message instead of waiting for ever.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "graphics/text_log.h"
#include "input/input.h"
#include "input/pointer.h"
#include "platform/data_files.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "texts/language.h"

namespace feed {
// A step returns true when it is done; false keeps it for the next idle call.
using Step = std::function<bool()>;

inline std::deque<Step>& Steps() {
    static std::deque<Step> steps;
    return steps;
}
inline long& IdleWithoutSteps() {
    static long n = 0;
    return n;
}

inline void Pump(bool idle) {
    if (!idle) return;
    auto& steps = Steps();
    if (steps.empty()) {
        if (++IdleWithoutSteps() > 200000) {
            std::fprintf(stderr, "user_feed: the widget still waits and the test has nothing more to give it\n");
            std::fflush(stderr);
            std::_Exit(9);
        }
        return;
    }
    IdleWithoutSteps() = 0;
    if (!KbdQueueEmpty() || MouPending()) return;  // the last key or click is not taken yet
    if (steps.front()()) steps.pop_front();
}

// Starts feeding the steps (and drops what is left of an earlier feed).
inline void Begin() {
    Steps().clear();
    IdleWithoutSteps() = 0;
    HlSetScript(Pump, nullptr);
}
inline void Then(Step s) { Steps().push_back(std::move(s)); }
inline bool Done() { return Steps().empty(); }

// Puts a key code into the keyboard queue: a character, or scan code * 256.
inline void PushKey(int16_t code) {
    if (code & 0xFF)
        KbdPush(uint8_t(code));
    else
        KbdPush(0, uint8_t(uint16_t(code) >> 8));
}
inline void Key(int16_t code) {
    Then([code] {
        PushKey(code);
        return true;
    });
}
inline void Type(const std::string& text) {
    for (char c : text) Key(int16_t(uint8_t(c)));
}
// A click with the pointer's middle at (x, y).
inline void Click(int16_t x, int16_t y) {
    Then([x, y] {
        MouMoveTo(x, y);
        MouButton(0, true);
        MouButton(0, false);
        return true;
    });
}
inline void Move(int16_t x, int16_t y) {
    Then([x, y] {
        MouMoveTo(x, y);
        return true;
    });
}
// Runs a check (or anything else) at the next idle call.
inline void Do(std::function<void()> f) {
    Then([f = std::move(f)] {
        f();
        return true;
    });
}
// Lets the program wait this long before the next step.
inline void Wait(uint32_t ms) {
    auto until = std::make_shared<uint64_t>(0);
    Then([ms, until] {
        if (*until == 0) *until = TimMicros() + uint64_t(ms) * 1000;
        return TimMicros() >= *until;
    });
}
}  // namespace feed

// The machine as the program finds it after start-up: headless, graphics and font up.
inline void StartHeadlessGame() {
    PlatOptions o;
    o.headless = true;
    PlatInit(o);
    FilSetDataDir(PAWN_DATA_DIR);
    if (StartGraphics() != 0 || InitFont() != 0) {
        std::fprintf(stderr, "cannot start graphics and the font from %s\n", PAWN_DATA_DIR);
        std::exit(2);
    }
}

// The picture part of the screen buffer.
inline std::vector<uint8_t> ScreenBytes() { return {screenBuffer, screenBuffer + 64000}; }

// true when a text on the visible screen holds `text`.
inline bool Visible(const std::string& text) {
    for (const TextEntry& e : TxtLogVisible())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

// Tests of widgets that wait for the user: each test gives them its steps, and none may be
// left over at its end.
class FedTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }
    void TearDown() override {
        EXPECT_TRUE(feed::Done()) << "steps were left over";
        HlSetScript(nullptr, nullptr);
        UnloadScreenSet();
    }
    // Keyboard and mouse as start-up leaves them, the language English.
    void StartFresh(bool mouse) {
        feed::Begin();
        KbdFlush();
        MouSetPresent(mouse);
        StartMouse();
        currentLanguage = 1;
        menuRequested = 0;
        SetTextColourNumber(1, 0, 0);
    }
    // A lesson screen: the board set with its pointer and its picture, on the display.
    void LessonScreen(bool mouse) {
        StartFresh(mouse);
        pointerSprite = 20;
        ASSERT_EQ(LoadScreenSet(".\\spr\\_board.spr"), 0);
        FillRect(0, 0, 319, 199, 0);
        DrawSprite(0, 0, 1);
        RefreshScreen();
    }
};
