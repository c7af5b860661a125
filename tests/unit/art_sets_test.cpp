// The built sprite sets hold what the program draws from them: the sprite numbers, pieces
// that stay in their cells, icons that cover their hit boxes, pointers of 9 x 9, the
// palette entries used by number, and the same empty cells in every set of the board.
//
// With PAWN_ART_PREVIEW=DIR the suite also writes pictures of the screens as the program
// will compose them (board, pop-ups, turned board, lesson 1, menu) to DIR at 1x and 3x.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "font/font.h"
#include "graphics/screen.h"
#include "graphics/sprites.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/png.h"

namespace {

// Loads the built sprite sets, draws them into the 320 x 200 screen buffer and measures boxes,
// pixels and palette entries. The ArtSets fixture starts headless graphics once for the suite and
// unloads the current set after each test, so a test loads whatever it needs. Sprite numbers and
// LoadedPalette refer to the set loaded last, while the buffer keeps its pixels across loads,
// which lets PreviewScreens combine several sets in one picture. Rect corners are inclusive, so a
// side measures x2 - x1 + 1 pixels.
struct Rect {
    int x1, y1, x2, y2;
};

// The order matters: box k belongs to sprite 14 + k in the sets that have pressed icons.
constexpr std::array<Rect, 5> kIconBoxes{
    {{5, 40, 48, 65}, {51, 40, 75, 65}, {80, 40, 104, 65}, {51, 11, 75, 36}, {80, 11, 104, 36}}};
constexpr Rect kPanel{9, 82, 102, 186};
// Eight cells at a pitch of 22 plus the closing line: 8 * 22 + 1 = 177 pixels a side, 134 to 310
// and 10 to 186.
constexpr Rect kBoard{134, 10, 310, 186};

// Squares count from a1 = 0 along the ranks to h8 = 63, and y grows downwards, so higher ranks get
// smaller y. For e4, s = 28: x = 134 + 22 * 4 = 222 and y = 164 - 22 * 3 = 98. A cell reaches to
// +22 on both axes, so neighbours share their border line.
int CellX(int s) { return 134 + 22 * (s % 8); }
int CellY(int s) { return 164 - 22 * (s / 8); }

std::string Set(const std::string& name) { return ".\\spr\\" + name + ".spr"; }

class ArtSets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatOptions o;
        o.headless = true;
        PlatInit(o);
        FilSetDataDir(PAWN_DATA_DIR);
        StartGraphics();
    }
    void TearDown() override { UnloadSpriteSet(); }

    // The name is streamed into the failure so that a set that does not load can be told from the
    // others. ASSERT_EQ needs a function returning void.
    static void Load(const std::string& name) { ASSERT_EQ(LoadSpriteSet(Set(name)), 0) << name; }
    // Gives the palette index, not a colour. Nothing checks the range, so x must be 0..319 and y
    // 0..199.
    static uint8_t At(int x, int y) { return screenBuffer[y * 320 + x]; }
    // A palette entry of the loaded set in linear light, 0..1 a component.
    static std::array<double, 3> Linear(int i) {
        // Three bytes an entry, each 0..63, hence the division by 63 before the sRGB curve is
        // undone. A component of 32 is 0.508 of full scale but only about 0.22 in linear light.
        const uint8_t* p = LoadedPalette() + i * 3;
        auto lin = [](double c) {
            c /= 63.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return {lin(p[0]), lin(p[1]), lin(p[2])};
    }
    static double Lum(int i) {
        const auto [r, g, b] = Linear(i);
        // The weights add up to 1, so black gives 0 and full white 1.
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    }
    // Contrast ratio of two entries as text needs it, 1..21.
    static double Contrast(int a, int b) {
        // Taking the larger luminance on top makes the order of the arguments irrelevant. The 0.05
        // also keeps black from causing a division by zero: white on black is 1.05 / 0.05 = 21.
        const double la = Lum(a), lb = Lum(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }
    // Colour difference of two entries (CIE76 in Lab): marks and frames may differ from the
    // squares in hue rather than in lightness.
    static double DeltaE(int a, int b) {
        auto lab = [](int i) {
            const auto [r, g, bl] = Linear(i);
            // Dividing by 0.9505 and 1.089 scales white to X = Y = Z = 1. Greys then get equal f
            // values, so their last two Lab components come out at about 0 and only lightness
            // separates them.
            const double X = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.9505, Y = Lum(i),
                         Z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.089;
            // The straight part near zero avoids the steep start of the cube root; its 16 / 116
            // makes black come out at lightness 0.
            auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
            return std::array<double, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
        };
        const auto A = lab(a), B = lab(b);
        return std::hypot(A[0] - B[0], A[1] - B[1], A[2] - B[2]);
    }
    // Whether a sprite drawn at its position stays inside the rectangle.
    static void ExpectInside(const SpriteBox& b, const Rect& r, const std::string& what) {
        // EXPECT rather than ASSERT, so one run reports each side that sticks out.
        EXPECT_GE(b.x1, r.x1) << what;
        EXPECT_GE(b.y1, r.y1) << what;
        EXPECT_LE(b.x2, r.x2) << what;
        EXPECT_LE(b.y2, r.y2) << what;
    }
    // Copies the 320 * 200 = 64000 bytes, so the picture survives later drawing into the buffer.
    static std::vector<uint8_t> Picture() { return {screenBuffer, screenBuffer + 64000}; }
};

TEST_F(ArtSets, EverySetHasTheSpritesTheProgramDraws) {
    struct Need {
        const char* set;
        int count;
        std::vector<int> sprites;
    };
    // In each row the count is the highest sprite number plus one, since numbering starts at 1
    // here: sprite 20 needs a count of 21. The list names only the sprites that must have pixels,
    // so an empty slot such as 19 in _board is accepted.
    const std::vector<Need> needs{
        {"_board", 21, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}},
        {"_menu", 3, {1, 2}},
        {"_ms", 21, {20}},
        {"_cord", 2, {1}},
        {"_l1", 20, {3, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19}},
        {"_nob", 2, {1}},
        {"_nomi", 20, {4, 14, 15, 16, 17, 18, 19}},
    };
    for (const Need& n : needs) {
        Load(n.set);
        EXPECT_GE(SpriteCount(), n.count) << n.set;
        for (int s : n.sprites) EXPECT_GT(SpriteBoxAt(0, 0, int16_t(s)).pixels, 0u) << n.set << " sprite " << s;
    }
}

TEST_F(ArtSets, PiecesStayInsideTheirCells) {
    Load("_board");
    // Codes 2 to 7 are the black pieces and 8 to 13 the white ones in the same order, as
    // StartPosition uses them. The squares are the four corners and one in the middle.
    for (int code = 2; code <= 13; ++code)
        for (int s : {0, 7, 27, 56, 63}) {
            const SpriteBox b = SpriteBoxAt(int16_t(CellX(s)), int16_t(CellY(s)), int16_t(code));
            // The limits leave out the cell's border lines at +0 and +22, which neighbours share.
            // On a1 a piece may cover x 135 to 155; a wider one would damage lines that belong to
            // the next cell as well.
            ExpectInside(b, {CellX(s) + 1, CellY(s) + 1, CellX(s) + 21, CellY(s) + 21},
                         "piece " + std::to_string(code));
        }
}

TEST_F(ArtSets, PressedIconsCoverExactlyTheirHitBoxes) {
    for (const char* set : {"_board", "_l1", "_nomi"}) {
        Load(set);
        for (int k = 0; k < 5; ++k) {
            const Rect& r = kIconBoxes[size_t(k)];
            const SpriteBox b = SpriteBoxAt(int16_t(r.x1), int16_t(r.y1), int16_t(14 + k));
            EXPECT_EQ(b.x1, r.x1) << set << " icon " << k;
            EXPECT_EQ(b.y1, r.y1) << set << " icon " << k;
            EXPECT_EQ(b.x2, r.x2) << set << " icon " << k;
            EXPECT_EQ(b.y2, r.y2) << set << " icon " << k;
            // Matching edges alone would let a hollow or notched icon pass. The pixel count must
            // equal the full area, for the first icon 44 * 26 = 1144.
            EXPECT_EQ(b.pixels, uint32_t((r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1))) << set << " icon " << k;
        }
    }
}

TEST_F(ArtSets, PointersFitNineByNineAroundTheirHotSpot) {
    const std::vector<std::pair<const char*, int>> pointers{
        {"_menu", 2}, {"_board", 20}, {"_ms", 20}, {"_l1", 19}, {"_nomi", 19}};
    for (const auto& [set, n] : pointers) {
        Load(set);
        // Inclusive corners again: 100 to 108 is nine pixels.
        ExpectInside(SpriteBoxAt(100, 100, int16_t(n)), {100, 100, 108, 108}, set);
        // The hot spot, corner + (4, 4), is drawn, so the user sees where the pointer points.
        FillRect(90, 90, 120, 120, 0);
        DrawSprite(100, 100, int16_t(n));
        EXPECT_NE(At(104, 104), 0) << set;
    }
}

TEST_F(ArtSets, BoardScreenIsWholeWithABlackPanel) {
    for (const char* set : {"_board", "_l1"}) {
        Load(set);
        const int16_t n = std::string(set) == "_board" ? 1 : 3;
        FillRect(0, 0, 319, 199, 0);
        DrawSprite(0, 0, n);
        const SpriteBox b = SpriteBoxAt(0, 0, n);
        // This count also gives the panel check its force: with all 64000 pixels drawn, the zeros
        // found below come from the picture and not from the FillRect before it.
        EXPECT_EQ(b.pixels, 64000u) << set << ": the board picture covers the whole screen";
        for (int y = kPanel.y1; y <= kPanel.y2; ++y)
            for (int x = kPanel.x1; x <= kPanel.x2; ++x) ASSERT_EQ(At(x, y), 0) << set << " panel at " << x << "," << y;
    }
}

TEST_F(ArtSets, LessonOneSpritesStayWhereTheyAreErased) {
    Load("_l1");
    // The arrows are taken off by putting the empty cell back.
    for (int n = 5; n <= 8; ++n)
        ExpectInside(SpriteBoxAt(int16_t(CellX(20)), int16_t(CellY(20)), int16_t(n)),
                     {CellX(20), CellY(20), CellX(20) + 22, CellY(20) + 22}, "arrow " + std::to_string(n));
    // The named board is taken off by putting every empty cell back.
    Load("_nomi");
    ExpectInside(SpriteBoxAt(134, 10, 4), kBoard, "named board");
    Load("_nob");
    ExpectInside(SpriteBoxAt(110, 0, 1), {110, 0, 319, 199}, "board without coordinates");
}

TEST_F(ArtSets, LanguageScreenKeepsTheLabelStripAndShowsItsFlags) {
    Load("_menu");
    // Entry 209 serves as a marker: whatever still holds it after the drawing was left alone by
    // the picture.
    FillRect(0, 0, 319, 199, 209);
    DrawSprite(0, 0, 1);
    for (int y = 150; y <= 157; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(At(x, y), 209) << "label strip at " << x << "," << y;
    // Each language's click zone shows a picture, not the bare background.
    const std::array<std::pair<int, int>, 5> zones{{{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}}};
    for (const auto& [x1, x2] : zones) {
        int drawn = 0;
        for (int y = 120; y <= 140; ++y)
            for (int x = x1; x <= x2; ++x) drawn += At(x, y) != 209;
        // At least three quarters of the zone's 21 rows must be covered. The first zone is 51
        // wide: 51 * 21 * 3 / 4 gives 803 in integers, so 804 pixels are needed. Picture pixels
        // that happen to use entry 209 count as bare.
        EXPECT_GT(drawn, (x2 - x1 + 1) * 21 * 3 / 4) << "zone from x " << x1;
    }
}

TEST_F(ArtSets, TextColoursHaveInkThatReadsOnTheirBackgrounds) {
    struct Ink {
        const char* set;
        int colour;
        std::vector<int> backs;
    };
    // Glyph pixels are drawn in colour + 1 (ink) and colour + 2 (shade).
    const std::vector<Ink> inks{
        {"_board", 25, {0}}, {"_board", 69, {0}}, {"_board", 102, {0, 105}},
        {"_menu", 172, {0, 204}}, {"_menu", 204, {0}}, {"_menu", 240, {0, 209}},
    };
    for (const Ink& k : inks) {
        Load(k.set);
        for (int back : k.backs) {
            // The ink carries the letter shapes and has to reach 4.5, the usual contrast for body
            // text. The shade only accompanies it, so 1.8 is enough.
            EXPECT_GE(Contrast(k.colour + 1, back), 4.5) << k.set << " ink " << k.colour + 1 << " on " << back;
            EXPECT_GE(Contrast(k.colour + 2, back), 1.8) << k.set << " shade " << k.colour + 2 << " on " << back;
        }
    }
    Load("_board");
    EXPECT_EQ(Lum(0), 0.0);
    // Marks and frames stand out from both square colours and from each other.
    const uint8_t light = [] {
        DrawSprite(0, 0, 1);
        return At(CellX(1) + 5, CellY(1) + 5);  // b1 is light
    }();
    const uint8_t dark = At(CellX(0) + 5, CellY(0) + 5);
    // These three are the entries the previews use for marks, lit squares and hot squares. Some
    // pairs may be close in lightness, so colour difference is measured instead of contrast.
    for (int use : {102, 105, 115})
        for (int square : {int(light), int(dark)}) EXPECT_GE(DeltaE(use, square), 30) << use << " on " << square;
    EXPECT_GE(DeltaE(102, 105), 30) << "pop-up frames stand out from their inside";
    EXPECT_GE(DeltaE(5, 105), 40) << "the chosen promotion cell stands out";
}

TEST_F(ArtSets, EverySetOfTheBoardSharesItsPaletteAndItsCells) {
    Load("_board");
    const std::vector<uint8_t> pal(LoadedPalette(), LoadedPalette() + 768);
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    const std::vector<uint8_t> board = Picture();
    struct Other {
        const char* set;
        int sprite, x;
    };
    // The third number is the x at which the set's picture is drawn. _cord and _nob hold only the
    // right part of the screen, so they start at 114 and 110 to bring their cells onto those of
    // _board.
    for (const Other& o : {Other{"_cord", 1, 114}, Other{"_l1", 3, 0}, Other{"_nob", 1, 110}}) {
        Load(o.set);
        // The buffer stores palette indices. A set with another palette would recolour what an
        // earlier set had left on the screen.
        EXPECT_EQ(std::vector<uint8_t>(LoadedPalette(), LoadedPalette() + 768), pal) << o.set;
        FillRect(0, 0, 319, 199, 0);
        DrawSprite(int16_t(o.x), 0, int16_t(o.sprite));
        // Only the 64 cells with their lines are compared, so the sets may differ around the
        // board, in the coordinates for example.
        for (int s = 0; s < 64; ++s)
            for (int y = CellY(s); y <= CellY(s) + 22; ++y)
                for (int x = CellX(s); x <= CellX(s) + 22; ++x)
                    ASSERT_EQ(At(x, y), board[size_t(y) * 320 + x])
                        << o.set << " square " << s << " at " << x << "," << y;
    }
    for (const char* set : {"_ms", "_nomi"}) {
        Load(set);
        EXPECT_EQ(std::vector<uint8_t>(LoadedPalette(), LoadedPalette() + 768), pal) << set;
    }
}

// ---- Pictures of the screens, for the eye -------------------------------------------

void Shot(const std::string& dir, const std::string& name) {
    // The colours come from the set loaded at this moment, so a set must be loaded when a picture
    // is taken, even if another one drew the pixels.
    const uint8_t* pal = LoadedPalette();
    for (int scale : {1, 3}) {
        std::vector<uint8_t> rgb(size_t(320 * scale) * 200 * scale * 3);
        for (int y = 0; y < 200 * scale; ++y)
            for (int x = 0; x < 320 * scale; ++x) {
                // Integer division repeats each source pixel scale times both ways: at scale 3,
                // output columns 0 to 2 all read source column 0.
                const uint8_t v = screenBuffer[(y / scale) * 320 + x / scale];
                // Stretches 0..63 to 0..255, so 63 becomes 255 and 32 becomes 129.
                for (int c = 0; c < 3; ++c)
                    rgb[(size_t(y) * 320 * scale + x) * 3 + c] = uint8_t(pal[v * 3 + c] * 255 / 63);
            }
        WritePngRgb(dir + "/" + name + (scale == 1 ? "" : "-3x") + ".png", 320 * scale, 200 * scale, rgb);
    }
}

// Four bars two pixels thick along the inside of the cell, border lines included, leaving 19 x 19
// pixels free. They overlap the outermost pixels a piece may use, so frames are drawn after the
// pieces.
void Frame(int s, uint8_t c) {
    const int x = CellX(s), y = CellY(s);
    FillRect(int16_t(x), int16_t(y), int16_t(x + 22), int16_t(y + 1), c);
    FillRect(int16_t(x), int16_t(y + 21), int16_t(x + 22), int16_t(y + 22), c);
    FillRect(int16_t(x), int16_t(y), int16_t(x + 1), int16_t(y + 22), c);
    FillRect(int16_t(x + 21), int16_t(y), int16_t(x + 22), int16_t(y + 22), c);
}

void Cross(int s) {
    const int x = CellX(s), y = CellY(s);
    FillRect(int16_t(x + 11), int16_t(y + 3), int16_t(x + 12), int16_t(y + 18), 102);
    FillRect(int16_t(x + 3), int16_t(y + 10), int16_t(x + 18), int16_t(y + 11), 102);
}

// The colour is a base entry: glyphs use the two entries after it, so 102 writes with 103 and 104.
void Text(int colour, int back, int x, int y, const std::string& t) {
    SetTextColour(1, uint8_t(colour), uint8_t(back));
    DrawTextNoRefresh(1, int16_t(x), int16_t(y), t);
}

// Draws only the 32 pieces, so the board picture must be in the buffer and _board loaded. Each
// black piece is the white code minus 6: the king is 8 and 2. Turning maps s to 63 - s, which
// rotates the board by half a turn; e1 goes from cell 4 to cell 59.
void StartPosition(bool turned) {
    constexpr std::array<int, 8> back{12, 11, 10, 9, 8, 10, 11, 12};
    for (int f = 0; f < 8; ++f) {
        const int w = back[size_t(f)], b = w - 6;
        auto at = [&](int s) { return turned ? 63 - s : s; };
        DrawSprite(int16_t(CellX(at(f))), int16_t(CellY(at(f))), int16_t(w));
        DrawSprite(int16_t(CellX(at(8 + f))), int16_t(CellY(at(8 + f))), 13);
        DrawSprite(int16_t(CellX(at(48 + f))), int16_t(CellY(at(48 + f))), 7);
        DrawSprite(int16_t(CellX(at(56 + f))), int16_t(CellY(at(56 + f))), int16_t(b));
    }
}

TEST_F(ArtSets, PreviewScreens) {
    const char* dir = std::getenv("PAWN_ART_PREVIEW");
    // Without the variable the test counts as skipped, not passed. The pictures themselves are not
    // compared with anything.
    if (!dir) GTEST_SKIP() << "set PAWN_ART_PREVIEW=DIR to write the pictures";
    // Needed before the first Text call; the other tests draw no text.
    ASSERT_EQ(InitFont(), 0);

    // The play screen: the starting position, a marked square, a lit and a hot square.
    Load("_board");
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    StartPosition(false);
    Cross(28);     // e4, empty
    Cross(51);     // d7, under the cross a black pawn
    Frame(12, 115);  // e2 lit
    Frame(20, 105);  // e3 hot
    Frame(57, 105);  // b8 hot, on a knight
    Frame(6, 115);   // g1 lit, on a knight
    Text(102, 0, 9, 82, "LESSON 1");
    Text(102, 0, 9, 98, "THE CHESSBOARD");
    Text(69, 0, 9, 114, "Chess is a battle");
    Text(69, 0, 9, 122, "between two players,");
    Text(69, 0, 9, 130, "the WHITEs and the");
    Text(102, 0, 9, 146, "RIGHT !");
    Text(102, 0, 9, 154, "Exer. 3 of8");
    Text(102, 0, 9, 170, "Tot.4 Perc.80");
    // Centres the line on x = 55, about the middle of the panel's 9 to 102.
    Text(25, 0, 55 - TextWidth("press any key") / 2, 178, "press any key");
    Shot(dir, "board");

    // The pop-ups: the promotion chooser, the yes/no buttons, the answer field, a question.
    FillRect(7, 80, 99, 182, 115);
    FillRect(9, 82, 97, 180, 105);
    FillRect(9, 82, 53, 126, 5);
    const std::array<int, 4> white{9, 12, 11, 10};
    // Two columns and two rows of 44-pixel cells; the 11 centres a 22-pixel piece in each. For i =
    // 3 the piece stands at x = 9 + 44 + 11 = 64 and y = 82 + 44 + 11 = 137.
    for (int i = 0; i < 4; ++i)
        DrawSprite(int16_t(9 + 44 * (i % 2) + 11), int16_t(82 + 44 * (i / 2) + 11), int16_t(white[size_t(i)]));
    Text(102, 105, 11, 172, "choose a piece");
    FillRect(9, 69, 51, 79, 115);
    FillRect(10, 70, 50, 78, 105);
    FillRect(59, 69, 102, 79, 115);
    FillRect(60, 70, 101, 78, 105);
    Text(102, 105, 11, 71, "Yes");
    Text(102, 105, 62, 71, "No");
    FillRect(78, 58, 242, 142, 102);
    FillRect(80, 60, 240, 140, 105);
    Text(102, 105, 90, 80, "Quit");
    Text(102, 105, 90, 90, "Are you sure?");
    Text(102, 105, 90, 100, "Yes");
    Text(102, 105, 120, 100, "No");
    Shot(dir, "popups");

    // The chooser for Black, and the pressed icons.
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    FillRect(7, 80, 99, 182, 115);
    FillRect(9, 82, 97, 180, 105);
    FillRect(53, 126, 97, 170, 5);
    const std::array<int, 4> black{3, 6, 5, 4};
    for (int i = 0; i < 4; ++i)
        DrawSprite(int16_t(9 + 44 * (i % 2) + 11), int16_t(82 + 44 * (i / 2) + 11), int16_t(black[size_t(i)]));
    // Only icons 0, 2 and 4 are pressed, so the picture shows them next to the unpressed ones of
    // the board picture.
    for (int k = 0; k < 5; k += 2)
        DrawSprite(int16_t(kIconBoxes[size_t(k)].x1), int16_t(kIconBoxes[size_t(k)].y1), int16_t(14 + k));
    // Cycles through codes 2 to 13 over ranks 3 to 6. The shift between rows puts each of the
    // twelve pieces on both a light and a dark square.
    for (int s = 16; s < 48; ++s) DrawSprite(int16_t(CellX(s)), int16_t(CellY(s)), int16_t(2 + (s % 12)));
    for (int s = 16; s < 24; ++s) Cross(s);
    // The frame colours alternate here and in the opposite phase on rank 6, so each one is seen on
    // both square colours: a4 is light with 105, a6 is light with 115.
    for (int s = 24; s < 32; ++s) Frame(s, s % 2 ? 115 : 105);
    for (int s = 40; s < 48; ++s) Frame(s, s % 2 ? 105 : 115);
    DrawSprite(200, 100, 20);
    Shot(dir, "pressed");

    // The turned board of the play screen.
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    Load("_cord");
    FillRect(114, 0, 319, 199, 0);
    DrawSprite(114, 0, 1);
    // _cord supplied the coordinates and the cells, but the piece numbers belong to _board, so it
    // has to be loaded again before the pieces are drawn.
    Load("_board");
    StartPosition(true);
    DrawSprite(19, 114, 12);  // the pieces lesson 2a shows in the panel
    DrawSprite(59, 114, 6);
    Shot(dir, "turned");

    // Lesson 1: the board before its coordinates, the arrows to e5, the named squares.
    Load("_l1");
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 3);
    // Clears the right part first, so that nothing of the lettered board shows through around the
    // _nob picture.
    FillRect(115, 0, 319, 199, 0);
    Load("_nob");
    DrawSprite(110, 0, 1);
    Shot(dir, "lesson1-nob");
    Load("_l1");
    DrawSprite(0, 0, 3);
    Cross(36);
    // The arrows climb from e1 to e4 and run from a5 to d5, ending on either side of the crossed
    // square e5 (36). Squares 28 and 35, next to it, get sprites of their own.
    for (int s : {4, 12, 20}) DrawSprite(int16_t(CellX(s)), int16_t(CellY(s)), 7);
    DrawSprite(int16_t(CellX(28)), int16_t(CellY(28)), 5);
    for (int s : {32, 33, 34}) DrawSprite(int16_t(CellX(s)), int16_t(CellY(s)), 8);
    DrawSprite(int16_t(CellX(35)), int16_t(CellY(35)), 6);
    FillRect(27, 128, 47, 139, 102);
    FillRect(28, 129, 46, 138, 105);
    Text(102, 105, 29, 130, "E5");
    Shot(dir, "lesson1-arrows");
    Load("_nomi");
    DrawSprite(134, 10, 4);
    DrawSprite(250, 150, 19);
    Shot(dir, "lesson1-names");

    // The language screen and the menu.
    Load("_menu");
    FillRect(0, 0, 319, 199, 209);
    DrawSprite(0, 0, 1);
    // Row 150 is the top of the strip that the language screen test requires to stay at 209.
    Text(240, 209, 20, 150, "   I      GB      F       D       E");
    DrawSprite(95, 125, 2);
    Shot(dir, "language");
    FillRect(0, 0, 319, 199, 0);
    DrawSprite(0, 0, 1);
    // Keeps the upper part of the menu picture and blacks out the rest for the list.
    FillRect(0, 102, 319, 199, 0);
    // Paired by index with the numbers below. The empty entry 22 leaves a blank row before the
    // last title, and both arrays need it to stay in step.
    const std::array<const char*, 24> titles{"The Chessboard",
                                             "Placement of the pieces",
                                             "King",
                                             "Rook",
                                             "Bishop",
                                             "Queen",
                                             "Knight",
                                             "Pawn",
                                             "Review exercises",
                                             "Capturing",
                                             "'En passant' capture",
                                             "Checking",
                                             "Castling",
                                             "Checkmating",
                                             "Advantageous exchanges",
                                             "Defense",
                                             "Check to the King",
                                             "Checkmates",
                                             "Attacks",
                                             "Draws",
                                             "Review exercises",
                                             "Simple checkmates",
                                             "",
                                             "Against the computer"};
    const std::array<const char*, 24> nums{"1.",  "2.a", "2.b", "2.c", "2.d", "2.e", "2.f", "2.g",
                                           "2.h", "3.a", "3.b", "4.a", "4.b", "4.c", "5.",  "6.",
                                           "7.",  "8.",  "9.",  "10.", "11.", "12.", "",    "13."};
    for (int l = 0; l < 24; ++l) {
        const int colour = l == 3 ? 204 : l == 5 ? 172 : 240;
        // Two columns of twelve rows, 8 pixels apart. Entry 13 falls at x = 160, y = 102 + 8 =
        // 110, and the last row starts at 190, still on the screen.
        const int x = l < 12 ? 1 : 160, y = 102 + 8 * (l % 12);
        Text(colour, 0, x, y, nums[size_t(l)]);
        Text(colour, 0, x + 25, y, titles[size_t(l)]);
    }
    DrawSprite(60, 140, 2);
    Shot(dir, "menu");
    // The same question box as on the play screen, with the menu's entries 172 and 204 in place of
    // 102 and 105.
    FillRect(78, 58, 242, 142, 172);
    FillRect(80, 60, 240, 140, 204);
    Text(172, 204, 90, 80, "Quit");
    Text(172, 204, 90, 90, "Are you sure?");
    Text(172, 204, 90, 100, "Yes");
    Text(172, 204, 120, 100, "No");
    Shot(dir, "menu-quit");
}

}  // namespace
