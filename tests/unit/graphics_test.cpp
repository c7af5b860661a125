// Screen buffer, sprite sets and font: the rules the rest of the program builds on.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "graphics/text_log.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/video.h"
#include "font/font.h"

namespace {
namespace fs = std::filesystem;

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(int v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    Bytes& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Bytes& u32(uint32_t v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    Bytes& add(const std::vector<uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
};

// A set whose palette entry i is (i/4, i/4, i/4) and whose sprites are the given run data.
std::vector<uint8_t> MakeSet(const std::vector<std::vector<uint8_t>>& sprites) {
    Bytes f;
    const uint32_t n = uint32_t(sprites.size() + 1);
    f.u16(int(n));
    uint32_t at = 2 + 4 * n;
    f.u32(at);
    at += 768;
    for (const auto& s : sprites) {
        f.u32(at);
        at += uint32_t(4 + s.size());
    }
    for (int i = 0; i < 256; ++i) f.u8(i / 4).u8(i / 4).u8(i / 4);
    for (const auto& s : sprites) f.u32(0).add(s);
    return f.b;
}

class Graphics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatOptions o;
        o.headless = true;
        PlatInit(o);
    }
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pawn-gfx-" + std::to_string(::getpid()));
        fs::create_directories(dir / "spr");
        FilSetDataDir(dir.string());
        StartGraphics();
    }
    void TearDown() override {
        UnloadSpriteSet();
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream f(dir / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    fs::path dir;
};

TEST_F(Graphics, InitFillsWith255AndShowsNothingUntilRefresh) {
    StopGraphics();
    ASSERT_EQ(StartGraphics(), 0);
    EXPECT_EQ(screenBuffer[0], 255);
    EXPECT_EQ(screenBuffer[63999], 255);
    EXPECT_EQ(VidPicture()[100], 0);
    RefreshScreen();
    EXPECT_EQ(VidPicture()[100], 255);
}

TEST_F(Graphics, RefreshCopiesExactlyTheRowsAsked) {
    FillRect(0, 0, 319, 199, 0);
    RefreshScreen();
    FillRect(0, 0, 319, 199, 7);
    RefreshRect(0, 102, 319, 199);
    EXPECT_EQ(VidPicture()[101 * 320 + 319], 0);
    EXPECT_EQ(VidPicture()[102 * 320], 7);
    EXPECT_EQ(VidPicture()[199 * 320 + 319], 7);
    // y2 above y1 still copies row y1; a rectangle of no width copies nothing.
    FillRect(0, 0, 319, 199, 9);
    RefreshRect(10, 50, 20, 40);
    EXPECT_EQ(VidPicture()[50 * 320 + 10], 9);
    EXPECT_EQ(VidPicture()[51 * 320 + 10], 0);
    RefreshRect(30, 60, 29, 60);
    EXPECT_EQ(VidPicture()[60 * 320 + 30], 0);
}

TEST_F(Graphics, SpansRunOnIntoTheNextRowAndOffsetsWrap) {
    FillRect(0, 0, 319, 199, 0);
    FillRect(300, 10, 330, 10, 4);
    EXPECT_EQ(screenBuffer[10 * 320 + 299], 0);
    EXPECT_EQ(screenBuffer[10 * 320 + 319], 4);
    EXPECT_EQ(screenBuffer[11 * 320 + 10], 4);
    EXPECT_EQ(screenBuffer[11 * 320 + 11], 0);
    // Rows past the picture wrap round the 64 KiB buffer instead of leaving it.
    FillRect(0, 204, 319, 205, 6);
    EXPECT_EQ(screenBuffer[204 * 320], 6);
    EXPECT_EQ(screenBuffer[65535], 6);
    EXPECT_EQ(screenBuffer[0], 6);
    EXPECT_EQ(screenBuffer[205 * 320 + 319 - 65536], 6);
    EXPECT_EQ(screenBuffer[205 * 320 + 320 - 65536], 0);
    FillByteRange(65530, 5, 8);  // a byte range that crosses the end
    EXPECT_EQ(screenBuffer[65535], 8);
    EXPECT_EQ(screenBuffer[5], 8);
    EXPECT_EQ(screenBuffer[6], 6);
}

TEST_F(Graphics, FadesStopShortOfFullBrightness) {
    Write("spr/p.spr", MakeSet({{1, 0, 0, 0xFF, 0xFF}}));
    ASSERT_EQ(LoadSpriteSet("spr/p.spr"), 0);
    uint8_t r, g, b;
    FadePaletteIn(0, 255, 20);  // last level 240
    ReadPaletteEntry(252, r, g, b);  // component 63
    EXPECT_EQ(r, 63 * 240 / 256);
    ReadPaletteEntry(0, r, g, b);
    EXPECT_EQ(r, 0);
    FadePaletteIn(0, 255, 6);  // last level 252
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 63 * 252 / 256);
    FadePaletteOut(0, 255, 20);  // last level 15
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 63 * 15 / 256);
    FadePaletteOut(0, 255, 8);  // last level 7
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 63 * 7 / 256);
    ShowScaledPalette(255, 250, 255);
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 62);
    ShowScaledPalette(0, 250, 255);
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 0);
    ShowLoadedPalette();
    ReadPaletteEntry(255, r, g, b);
    EXPECT_EQ(r, 63);
}

TEST_F(Graphics, SpriteRunsAndSkips) {
    // Sprite 1: first skip 3205 puts its run at (5, 10); a run of length 0 draws nothing.
    Write("spr/s.spr", MakeSet({{0x85, 0x0C, 2, 11, 12, 3, 0, 0, 1, 0, 1, 13, 0xFF, 0xFF},
                                {1, 0, 0, 0xFF, 0xFF}}));
    ASSERT_EQ(LoadSpriteSet("spr/s.spr"), 0);
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    EXPECT_EQ(screenBuffer[10 * 320 + 5], 11);
    EXPECT_EQ(screenBuffer[10 * 320 + 6], 12);
    EXPECT_EQ(screenBuffer[10 * 320 + 7], 0);
    EXPECT_EQ(screenBuffer[10 * 320 + 11], 13);  // 3 more to the empty run, then 1 more
    DrawSpriteSilhouette(100, 0, 1, 3);                 // silhouette only
    EXPECT_EQ(screenBuffer[10 * 320 + 105], 3);
    EXPECT_EQ(screenBuffer[10 * 320 + 107], 0);
    // Numbers the set does not have draw nothing.
    DrawSprite(0, 0, 9);
    DrawSprite(0, 0, -1);
}

TEST_F(Graphics, SaveRecordsPutBackExactlyWhatTheyCovered) {
    Write("spr/s.spr", MakeSet({{0, 0, 3, 21, 22, 23, 0xFF, 0xFF}, {1, 0, 2, 31, 32, 0xFF, 0xFF}}));
    ASSERT_EQ(LoadSpriteSet("spr/s.spr"), 0);
    for (int i = 0; i < 64000; ++i) screenBuffer[i] = uint8_t(i * 7);
    const std::vector<uint8_t> before(screenBuffer, screenBuffer + 64000);
    SpriteSave a, b;
    DrawSpriteSaving(10, 10, 1, a);
    DrawSpriteSaving(11, 10, 2, b);  // overlaps the first
    EXPECT_EQ(a.pixels.size(), 3u);
    EXPECT_EQ(screenBuffer[10 * 320 + 12], 31);
    EraseSprite(b);
    EXPECT_EQ(screenBuffer[10 * 320 + 12], 23);  // the first sprite shows again
    EraseSprite(a);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), screenBuffer));
    // A record replays through the set loaded at playback, after a reload in between.
    DrawSpriteSaving(50, 50, 1, a);
    UnloadSpriteSet();
    ASSERT_EQ(LoadSpriteSet("spr/s.spr"), 0);
    EraseSprite(a);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), screenBuffer));
}

TEST_F(Graphics, WindowRecords) {
    EXPECT_EQ(RectSaveSize(9, 69, 102, 80), 1136);
    EXPECT_EQ(RectSaveSize(0, 0, 319, 199), 64008);
    FillRect(0, 0, 319, 199, 1);
    RectSave w;
    SaveRect(9, 69, 102, 80, w);
    EXPECT_EQ(w.pixels.size(), 94u * 12u);
    FillRect(0, 0, 319, 199, 2);
    RestoreRect(w);
    EXPECT_EQ(screenBuffer[69 * 320 + 9], 1);
    EXPECT_EQ(screenBuffer[80 * 320 + 102], 1);
    EXPECT_EQ(screenBuffer[80 * 320 + 103], 2);
    RectSave none;
    SaveRect(20, 20, 10, 10, none);
    EXPECT_TRUE(none.pixels.empty());
}

TEST_F(Graphics, DamagedSetsAreRefused) {
    const std::vector<uint8_t> good = MakeSet({{0, 0, 2, 5, 6, 0xFF, 0xFF}});
    EXPECT_EQ(LoadSpriteSet("spr/missing.spr"), -2);
    EXPECT_FALSE(SpriteSetLoaded());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> pastEnd = good;
    pastEnd[6] = 0xFF;  // sprite 1's offset far past the end
    std::vector<uint8_t> shortPalette(good.begin(), good.begin() + 2 + 8 + 700);
    std::vector<uint8_t> cutRun = good;
    cutRun.resize(cutRun.size() - 3);  // the run announces 2 pixels, only 1 is left
    std::vector<uint8_t> noEnd = good;
    noEnd.resize(noEnd.size() - 2);  // the runs are whole but the end mark is gone
    // A count that no longer matches the table: each entry is still inside the file.
    std::vector<uint8_t> paletteOnly = good;
    paletteOnly[0] = 1;
    const std::vector<uint8_t> two = MakeSet({{0, 0, 1, 5, 0xFF, 0xFF}, {0, 0, 1, 6, 0xFF, 0xFF}});
    std::vector<uint8_t> oneLess = two;
    oneLess[0] = 2;
    std::vector<uint8_t> swapped = two;  // sprites 1 and 2 change places in the table
    std::swap_ranges(swapped.begin() + 6, swapped.begin() + 10, swapped.begin() + 10);
    std::vector<uint8_t> overlap = two;  // sprite 2 starts inside sprite 1
    overlap[10] = uint8_t(overlap[10] - 2);
    const std::vector<Case> cases{
        {"empty file", {}},
        {"one byte", {1}},
        {"table longer than the file", {200, 0, 10, 0, 0, 0}},
        {"no entries", {0, 0}},
        {"offset past the end", pastEnd},
        {"palette cut short", shortPalette},
        {"a run cut short", cutRun},
        {"no end mark", noEnd},
        {"a count of 1 before a table of 2", paletteOnly},
        {"a count of 2 before a table of 3", oneLess},
        {"offsets out of order", swapped},
        {"a sprite inside the one before", overlap},
    };
    for (const Case& c : cases) {
        Write("spr/bad.spr", c.bytes);
        EXPECT_EQ(LoadSpriteSet("spr/bad.spr"), -3) << c.what;
        EXPECT_FALSE(SpriteSetLoaded()) << c.what;
    }
    Write("spr/good.spr", good);
    EXPECT_EQ(LoadSpriteSet("spr/good.spr"), 0);
    Write("spr/two.spr", two);
    EXPECT_EQ(LoadSpriteSet("spr/two.spr"), 0);
}

// What stands where a sprite set should be is not a file: the load fails at once with the
// loader's own codes, and the set loaded before is gone as with any failed load.
TEST_F(Graphics, ThingsThatAreNotFilesAreNotLoaded) {
    const std::string path = (dir / "spr/odd.spr").string();
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        int16_t code;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, -3},
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, -3},
        {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }, -3},
        {"a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, -3},
        {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, -2},
    };
    for (const Case& c : cases) {
        fs::remove_all(path);
        c.make(path);
        EXPECT_EQ(LoadSpriteSet("spr/odd.spr"), c.code) << c.what;
        EXPECT_FALSE(SpriteSetLoaded()) << c.what;
        fs::remove_all(path);
    }
}

// ---- font ----
std::vector<uint8_t> MakeFont(int rows, int bytes, int n, int width) {
    Bytes f;
    f.u8(rows).u8(bytes).u8(n).u8(0).u8(0);
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < n; ++g)
            for (int c = 0; c < 8; ++c) f.u8(c < width - 1 && r < 7 ? (g == 10 && c == 0 ? 10 : 1) : 0);
    for (int g = 0; g < n; ++g) f.u8(width);
    return f.b;
}

TEST_F(Graphics, FontLoadingRefusesWhatIsNotAnEightByEightFont) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int16_t result;
    };
    std::vector<uint8_t> cut = MakeFont(8, 8, 69, 6);
    cut.resize(cut.size() - 10);
    const std::vector<Case> cases{
        {"good", MakeFont(8, 8, 69, 6), 0},
        {"seven rows", MakeFont(7, 8, 69, 6), -1},
        {"seventy glyphs", MakeFont(8, 8, 70, 6), -1},
        {"width nine", MakeFont(8, 8, 69, 9), -1},
        {"width zero", MakeFont(8, 8, 69, 0), -1},
        {"cut short", cut, -1},
        {"header only", {8, 8}, -1},
    };
    for (const Case& c : cases) {
        Write("font8.chv", c.bytes);
        EXPECT_EQ(InitFont(), c.result) << c.what;
    }
    fs::remove(dir / "font8.chv");
    EXPECT_EQ(InitFont(), -1);
}

TEST_F(Graphics, TextIsOpaqueProportionalAndMapsItsCharacters) {
    Write("font8.chv", MakeFont(8, 8, 69, 6));
    ASSERT_EQ(InitFont(), 0);
    FillRect(0, 0, 319, 199, 9);
    EXPECT_EQ(DrawTextNoRefresh(1, 0, 0, ""), 0);
    EXPECT_EQ(screenBuffer[0], 9);
    SetTextColour(1, 69, 0);
    EXPECT_EQ(DrawTextNoRefresh(1, 0, 0, "  "), 16);  // blanks are 8 wide and paint the background
    EXPECT_EQ(screenBuffer[15], 0);
    EXPECT_EQ(screenBuffer[7 * 320 + 15], 0);
    EXPECT_EQ(screenBuffer[16], 9);
    EXPECT_EQ(DrawTextNoRefresh(1, 0, 20, "a:b"), 6 + 8 + 6);  // the colon is a blank cell
    EXPECT_EQ(screenBuffer[20 * 320], 70);                   // glyph value 1 on colour 69
    EXPECT_EQ(screenBuffer[20 * 320 + 6], 0);
    SetTextColour(1, 250, 0);
    DrawTextNoRefresh(1, 0, 40, "A");  // glyph 10 carries a value of 10 in its first column
    EXPECT_EQ(screenBuffer[40 * 320], 4);
    // Colour numbers and RestoreTextColour.
    SetTextColourNumber(1, 0, 0);
    SetTextColourNumber(1, 1, 105);
    EXPECT_EQ(fontSlots[1].textColour, 102);
    EXPECT_EQ(fontSlots[1].backColour, 105);
    RestoreTextColour();
    EXPECT_EQ(fontSlots[1].textColour, 69);
    EXPECT_EQ(fontSlots[1].backColour, 0);
    // A font with fewer glyphs draws the missing ones as blank cells.
    Write("font8.chv", MakeFont(8, 8, 10, 5));
    ASSERT_EQ(InitFont(), 0);
    EXPECT_EQ(TextWidth("1a"), 5 + 8);
}

TEST_F(Graphics, TextLogFollowsWhatCoversIt) {
    Write("font8.chv", MakeFont(8, 8, 69, 6));
    ASSERT_EQ(InitFont(), 0);
    DrawTextNoRefresh(1, 20, 20, "Hello");
    RefreshScreen();
    ASSERT_EQ(TxtLogVisible().size(), 1u);
    RectSave w;
    SaveRect(0, 0, 100, 40, w);
    FillRect(0, 0, 100, 40, 3);
    EXPECT_TRUE(TxtLogVisible().empty());
    RestoreRect(w);
    ASSERT_EQ(TxtLogVisible().size(), 1u);
    EXPECT_EQ(TxtLogVisible()[0].text, "Hello");
}
}  // namespace
