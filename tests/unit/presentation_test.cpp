// The presentation screens, run headless on the built sets: timing and skipping, the title,
// the palette they are shown in, and screenshots of chosen frames for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "graphics/sprites.h"
#include "lessons/framework/presentations.h"
#include "platform/video.h"
#include "user_feed.h"

namespace {
constexpr double kTickUs = 65536.0 * 1e6 / 1193180.0;  // one tick of the counter

// Things to do at moments of virtual time while an animation runs (it polls, never idles).
struct Timeline {
    struct Event {
        uint64_t at;
        std::function<void()> what;
    };
    std::vector<Event> events;
    uint64_t start = 0;
};
Timeline line;

void Poll(bool) {
    const uint64_t now = TimMicros();
    while (!line.events.empty() && line.events.front().at <= now - line.start) {
        auto what = std::move(line.events.front().what);
        line.events.erase(line.events.begin());
        what();
    }
}

// Sets the events (ms from now, in order) and plays the screen; gives its length in ms.
double Play(std::vector<Timeline::Event> events, const std::function<void()>& screen) {
    for (auto& e : events) e.at *= 1000;
    line.events = std::move(events);
    line.start = TimMicros();
    HlSetScript(Poll, nullptr);
    screen();
    HlSetScript(nullptr, nullptr);
    EXPECT_TRUE(line.events.empty()) << "the screen ended before all its moments came";
    return double(TimMicros() - line.start) / 1000;
}

Timeline::Event Shot(uint64_t ms, const std::string& name) {
    return {ms, [name] { EXPECT_TRUE(VidWritePng(std::string(PAWN_SHOTS_DIR) + "/" + name, 3)); }};
}
Timeline::Event Press(uint64_t ms) { return {ms, [] { KbdPush(' '); }}; }

// Whether the visible picture shows sprite n of the loaded set at (x, y), every opaque pixel
// of it, read from the set's runs as the file lays them out (u16 skip, u8 length, pixels).
bool PictureShowsSprite(int x, int y, int n) {
    if (n < 1 || n >= int(spriteEntryOffsets.size())) return false;
    const std::vector<uint8_t>& f = spriteSetFile;
    size_t p = spriteEntryOffsets[size_t(n)] + 4;
    uint32_t at = uint32_t(y * 320 + x);
    int opaque = 0;
    while (p + 3 <= f.size()) {
        at += uint32_t(f[p] | f[p + 1] << 8);
        if (at > 65535) break;
        const uint8_t len = f[p + 2];
        p += 3;
        for (int i = 0; i < len; ++i, ++at, ++opaque)
            if (at >= uint32_t(kScreenBytes) || p + size_t(i) >= f.size() || VidPicture()[at] != f[p + size_t(i)])
                return false;
        p += len;
    }
    return opaque > 0;
}

class Presentation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StartHeadlessGame();
        // Each fade's length on the virtual display, measured once.
        ASSERT_EQ(LoadScreenSet(".\\spr\\_present.spr"), 0);
        uint64_t t = TimMicros();
        FadePaletteIn(0, 255, 6);
        fadeIn = double(TimMicros() - t) / 1000;
        t = TimMicros();
        FadePaletteOut(0, 255, 8);
        fadeOut = double(TimMicros() - t) / 1000;
        UnloadScreenSet();
    }
    void SetUp() override {
        KbdFlush();
        animationSkipped = 0;
    }
    static double Frames(int n, int ticks) { return n * ticks * kTickUs / 1000; }
    static double fadeIn, fadeOut;
};
double Presentation::fadeIn = 0, Presentation::fadeOut = 0;

TEST_F(Presentation, TheBoardTurnsSixTimesAndAKeyStopsItOnlyAtTheEndOfATurn) {
    const double turn = Frames(16, 2);
    std::vector<Timeline::Event> shots;
    for (int k : {2, 7, 12})
        shots.push_back(Shot(uint64_t(fadeIn + Frames(k - 1, 2) + 50), "board-" + std::to_string(k) + ".png"));
    const double whole = Play(shots, [] { ShowChessboardOpening("The Chessboard"); });
    // The first frame comes at once, each later one 2 ticks after the one before.
    EXPECT_NEAR(whole, fadeIn + Frames(6 * 16 - 1, 2) + fadeOut, Frames(1, 1));
    // A key in the middle of the second turn: the turn is played out, then the screen ends.
    const double cut = Play({Press(uint64_t(fadeIn + turn * 1.5))}, [] { ShowChessboardOpening("The Chessboard"); });
    EXPECT_NEAR(cut, fadeIn + Frames(2 * 16 - 1, 2) + fadeOut, Frames(1, 1));
    EXPECT_EQ(animationSkipped, 1);
    EXPECT_TRUE(KbdQueueEmpty());  // the key was taken
}

TEST_F(Presentation, APieceTurnsSixTimesAndAKeyStopsItAfterTheFrame) {
    const double whole = Play({}, [] { ShowPieceOpening(".\\spr\\_rook.spr", "The Rook"); });
    // Here the first frame waits its 2 ticks too.
    EXPECT_NEAR(whole, fadeIn + Frames(6 * 32, 2) + fadeOut, Frames(1, 1));
    const double at = fadeIn + Frames(10, 2) + 30;
    const double cut = Play({Press(uint64_t(at))}, [] { ShowPieceOpening(".\\spr\\_rook.spr", "The Rook"); });
    EXPECT_GT(cut, at + fadeOut);
    EXPECT_LT(cut, at + Frames(1, 2) + fadeOut + 5);
    // AnimateTurningPiece does nothing once the screen has been skipped.
    const double again = Play({}, [] { AnimateTurningPiece(".\\spr\\_rook.spr"); });
    EXPECT_LT(again, 1);
}

TEST_F(Presentation, TheTitleIsCentredOnTheBandAndThePieceSetsPaletteIsShown) {
    for (const char* title : {"The King", "The Pawn, the soul of the game"}) {
        bool seen = false;
        const double check = fadeIn + Frames(3, 2);
        Play({{uint64_t(check), [&] {
                  for (const TextEntry& e : TxtLogVisible())
                      if (e.text == title) {
                          seen = true;
                          EXPECT_EQ(e.x, 160 - TextWidth(title) / 2);
                          EXPECT_EQ(e.y, 36);
                      }
                  // The set's palette, faded in to 252/256 of itself.
                  const uint8_t* pal = LoadedPalette();
                  ASSERT_NE(pal, nullptr);
                  const auto& shown = VidPalette();
                  for (int i = 0; i < 768; ++i) ASSERT_EQ(shown[size_t(i)], pal[i] * 252 / 256) << "component " << i;
                  KbdPush(' ');
              }}},
            [title] { ShowPieceOpening(".\\spr\\_king.spr", title); });
        EXPECT_TRUE(seen) << title;
    }
}

TEST_F(Presentation, EachPieceTurnsWithItsEmblemInTheCorners) {
    const char* sets[] = {"_king", "_quen", "_rook", "_bish", "_knig", "_pawn"};
    for (const char* s : sets) {
        std::vector<Timeline::Event> moments;
        for (int k : {1, 6, 11}) {
            const std::string name = std::string("piece") + s + "-" + std::to_string(k + 1) + ".png";
            moments.push_back({uint64_t(fadeIn + Frames(k, 2) + 50), [k, name, s] {
                                   // The emblem (sprite 33) in each corner, the piece's frame k + 1 turning
                                   // in the middle.
                                   for (const auto& [x, y] : {std::pair{3, 3}, {3, 153}, {273, 3}, {273, 153}})
                                       EXPECT_TRUE(PictureShowsSprite(x, y, 33)) << s << " corner " << x << "," << y;
                                   EXPECT_TRUE(PictureShowsSprite(120, 50, k + 1)) << s << " frame " << k + 1;
                                   EXPECT_TRUE(VidWritePng(std::string(PAWN_SHOTS_DIR) + "/" + name, 3));
                               }});
        }
        moments.push_back(Press(uint64_t(fadeIn + Frames(12, 2))));
        const std::string set = std::string(".\\spr\\") + s + ".spr";
        Play(moments, [&] { ShowPieceOpening(set.c_str(), "Presentation"); });
    }
}

TEST_F(Presentation, AMissingSetEndsTheProgramWithTheLoadersCode) {
    EXPECT_EXIT(ShowPieceOpening(".\\spr\\_none.spr", "x"), ::testing::ExitedWithCode(254), "");
    // Only the backdrop there: the board presentation stops at the turning board's set.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "present_test_data";
    fs::create_directories(dir / "spr");
    fs::copy_file(fs::path(PAWN_DATA_DIR) / "spr" / "_present.spr", dir / "spr" / "_present.spr",
                  fs::copy_options::overwrite_existing);
    EXPECT_EXIT(
        {
            FilSetDataDir(dir.string());
            ShowChessboardOpening("x");
        },
        ::testing::ExitedWithCode(254), "");
    fs::remove_all(dir);
}
}  // namespace
