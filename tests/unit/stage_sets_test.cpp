// The built sets of the title, the intro, the presentations and the credits hold what the
// program draws from them, where it draws them: the sprite numbers, pictures that keep
// inside their windows, one palette per family, the black band under the titles, inks that
// read, and animations whose last frame leads into the first as smoothly as any other step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "user_feed.h"

namespace {
// All four edges are inclusive, so {0, 52, 319, 199} reaches the last column and row of the 320 by
// 200 screen.
struct Rect {
    int x1, y1, x2, y2;
};

// The number is not padded: 7 gives _intr07.spr and 38 gives _intr038.spr.
std::string IntroFrame(int k) { return ".\\spr\\_intr0" + std::to_string(k) + ".spr"; }
std::string Set(const std::string& name) { return ".\\spr\\" + name + ".spr"; }
const char* const kPieceSets[] = {"_king", "_rook", "_bish", "_quen", "_knig", "_pawn"};

class StageSets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartHeadlessGame(); }
    // Runs even when an ASSERT ends a test early, so no set stays loaded into the next test.
    void TearDown() override { UnloadSpriteSet(); }
    static void Load(const std::string& path) { ASSERT_EQ(LoadSpriteSet(path), 0) << path; }
    // A copy of 256 colours of three bytes each, so that one family member's palette can be
    // compared after other sets are loaded.
    static std::vector<uint8_t> Palette() { return {LoadedPalette(), LoadedPalette() + 768}; }
    // The pixel count is checked as well as the edges, so a picture with nothing in it cannot pass
    // on its box alone.
    static void ExpectInside(int16_t x, int16_t y, int16_t n, Rect r, const std::string& what) {
        const SpriteBox b = SpriteBoxAt(x, y, n);
        EXPECT_GT(b.pixels, 0u) << what;
        EXPECT_GE(b.x1, r.x1) << what;
        EXPECT_GE(b.y1, r.y1) << what;
        EXPECT_LE(b.x2, r.x2) << what;
        EXPECT_LE(b.y2, r.y2) << what;
    }
    // What sprite n drawn at (x, y) leaves on a screen of colour 255.
    static std::vector<uint8_t> Drawn(int16_t x, int16_t y, int16_t n) {
        // Pixels the sprite leaves alone read 255 in every capture: they cancel out when two
        // frames are compared, and they cannot pass for drawn black, which is 0.
        std::fill(screenBuffer, screenBuffer + 64000, uint8_t(255));
        DrawSprite(x, y, n);
        return {screenBuffer, screenBuffer + 64000};
    }
    // The weights add up to 1, so the result stays on the scale of the palette's own bytes.
    static double Lum(const std::vector<uint8_t>& pal, int i) {
        return 0.2126 * pal[size_t(i) * 3] + 0.7152 * pal[size_t(i) * 3 + 1] + 0.0722 * pal[size_t(i) * 3 + 2];
    }
};

TEST_F(StageSets, EveryPictureIsThereAndStaysInItsWindow) {
    Load(Set("_titolo"));
    EXPECT_EQ(SpriteBoxAt(0, 0, 1).pixels, 64000u) << "the title covers the whole screen";
    for (int k = 1; k <= 38; ++k) {
        Load(IntroFrame(k));
        ExpectInside(80, 84, 1, {80, 84, 319, 199}, "intro frame " + std::to_string(k));
    }
    UnloadSpriteSet();
    Load(Set("_present"));
    EXPECT_EQ(SpriteBoxAt(0, 0, 1).pixels, 64000u);
    UnloadSpriteSet();
    Load(Set("_rot"));
    // The bound is one above the highest sprite number used below: 16 here, 33 for the piece sets.
    ASSERT_GE(SpriteCount(), 17);
    for (int16_t k = 1; k <= 16; ++k) ExpectInside(0, 0, k, {0, 52, 319, 199}, "board frame " + std::to_string(k));
    for (const char* s : kPieceSets) {
        UnloadSpriteSet();
        Load(Set(s));
        ASSERT_GE(SpriteCount(), 34) << s;
        for (int16_t k = 1; k <= 32; ++k)
            ExpectInside(120, 50, k, {120, 50, 199, 149}, std::string(s) + " frame " + std::to_string(k));
        // The corner boxes are 44 pixels square and leave 3 pixels free at the screen's edges: 273
        // + 43 = 316 of 319, and 153 + 43 = 196 of 199.
        for (auto [x, y] : {std::array<int16_t, 2>{3, 3}, {3, 153}, {273, 3}, {273, 153}})
            ExpectInside(x, y, 33, {x, y, x + 43, y + 43}, std::string(s) + " corner");
    }
    UnloadSpriteSet();
    Load(Set("_cred"));
    EXPECT_GT(SpriteBoxAt(0, 0, 1).pixels, 0u);
}

TEST_F(StageSets, EachFamilySharesOnePalette) {
    Load(IntroFrame(1));
    const std::vector<uint8_t> intro = Palette();
    for (int k = 2; k <= 38; ++k) {
        Load(IntroFrame(k));
        EXPECT_EQ(Palette(), intro) << "frame " << k << ": the fade-out uses whichever frame is loaded";
    }
    Load(Set("_titolo"));
    EXPECT_EQ(Palette(), intro) << "the title is shown in the first frame's palette";
    Load(Set("_rot"));
    const std::vector<uint8_t> present = Palette();
    Load(Set("_present"));
    EXPECT_EQ(Palette(), present) << "the backdrop is shown in the board's palette";
    for (const char* s : kPieceSets) {
        Load(Set(s));
        EXPECT_EQ(Palette(), present) << s << ": the backdrop is shown in the piece set's palette";
    }
}

TEST_F(StageSets, TitlesAndCreditsHaveBlackGroundAndInkThatReads) {
    Load(Set("_present"));
    const std::vector<uint8_t> back = Drawn(0, 0, 1);
    // ASSERT stops at the first wrong pixel; EXPECT could report up to 8 * 241 = 1928 of them.
    for (int y = 36; y <= 43; ++y)
        for (int x = 40; x <= 280; ++x) ASSERT_EQ(back[size_t(y) * 320 + x], 0) << "title band at " << x << "," << y;
    const std::vector<uint8_t> pal = Palette();
    EXPECT_EQ(Lum(pal, 0), 0);
    EXPECT_GT(Lum(pal, 151), 45) << "title ink on black";
    // The difference is signed: colour 103 must be the lighter one, and a swapped pair fails.
    EXPECT_GT(Lum(pal, 103) - Lum(pal, 105), 20) << "the quit question's text on its box";
    Load(Set("_cred"));
    const std::vector<uint8_t> cred = Palette(), shown = Drawn(0, 0, 1);
    EXPECT_GT(Lum(cred, 1), 45) << "credits ink on black";
    for (int y : {0, 20, 40, 90})
        for (int r = y; r < y + 8; ++r)
            for (int x = 0; x < 220; ++x)
                ASSERT_EQ(shown[size_t(r) * 320 + x], 0) << "behind the credit line at " << x << "," << r;
}

// The pixels that change from one frame to the next, for each step round the loop.
std::vector<int> Steps(const std::vector<std::vector<uint8_t>>& frames) {
    std::vector<int> d;
    for (size_t k = 0; k < frames.size(); ++k) {
        const auto& a = frames[k];
        // The remainder closes the loop: with 38 frames, k = 37 is compared with frame 0, so the
        // last entry is the step back to the start.
        const auto& b = frames[(k + 1) % frames.size()];
        int n = 0;
        // Counts pixels whose colour number differs, however near the two colours look.
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        d.push_back(n);
    }
    return d;
}

// Needs at least two steps, since the last is left out of the median and one must remain.
void ExpectSmoothLoop(const std::vector<int>& d, const std::string& what) {
    // The closing step is kept out of the yardstick it is measured against.
    std::vector<int> sorted(d.begin(), d.end() - 1);
    std::sort(sorted.begin(), sorted.end());
    const int median = sorted[sorted.size() / 2];
    EXPECT_GT(median, 0) << what << ": the frames differ";
    // With a median of 1000 the closing step may change 1520 pixels and any step 2040; the added
    // 20 and 40 give slack when the median is small.
    EXPECT_LE(d.back(), median * 3 / 2 + 20) << what << ": the step from the last frame back to the first";
    EXPECT_LE(*std::max_element(d.begin(), d.end()), median * 2 + 40) << what << ": no step jumps";
}

TEST_F(StageSets, AnimationsLoopWithoutAJump) {
    std::vector<std::vector<uint8_t>> intro;
    for (int k = 1; k <= 38; ++k) {
        Load(IntroFrame(k));
        // Whole screens are kept, all the same size, because Steps compares them byte by byte at
        // equal positions.
        intro.push_back(Drawn(80, 84, 1));
    }
    ExpectSmoothLoop(Steps(intro), "intro");
    Load(Set("_rot"));
    std::vector<std::vector<uint8_t>> board;
    for (int16_t k = 1; k <= 16; ++k) board.push_back(Drawn(0, 0, k));
    ExpectSmoothLoop(Steps(board), "board");
    for (const char* s : kPieceSets) {
        Load(Set(s));
        std::vector<std::vector<uint8_t>> piece;
        for (int16_t k = 1; k <= 32; ++k) piece.push_back(Drawn(120, 50, k));
        ExpectSmoothLoop(Steps(piece), s);
    }
}
}  // namespace
