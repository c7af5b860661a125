// The board family's pictures: one palette and one board shared by _board, _cord, _ms and
// lesson 1's _l1, _nob and _nomi.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sprite_set.h"

namespace board_art {

// Entries the program uses by number. A text colour c is drawn as c + 1 (ink) and c + 2
// (soft shade), so each is followed by its ink pair.
constexpr int kBlack = 0;        // panel, text background, fills
constexpr int kPromoPick = 5;    // the chosen cell of the promotion chooser
constexpr int kPressKey = 25;    // "press any key", 26 and 27
constexpr int kText = 69;        // panel text, 70 and 71
constexpr int kAccent = 102;     // mark cross, pop-up frames; headings in 103 and 104
constexpr int kPopup = 105;      // inside of pop-ups, hot frame, promotion field
constexpr int kLit = 115;        // lit frame, file and rank frames, promotion border

// The materials' ramps, darkest first. Levels of a piece's shading index these.
constexpr int kPieceLevels = 7;
constexpr int kIvory = 30;       // white pieces, 7 entries
constexpr int kEbony = 37;       // black pieces, 7 entries
constexpr int kPieceLine = 44;   // the pieces' outline
constexpr int kMaple = 46;       // light squares, 5
constexpr int kWalnut = 51;      // dark squares, 5
constexpr int kInlay = 56;       // the line between the squares
constexpr int kFrame = 6;        // the board's frame and the console, 10
constexpr int kGilt = 72;        // gold fillets, coordinates, the emblem, 6
constexpr int kCream = 78;       // icon faces, 6
constexpr int kInk = 84;         // icon outlines and dark details, 3
constexpr int kGreen = 87;       // the OK tick, 4
constexpr int kBlue = 91;        // the help mark, 4
constexpr int kRed = 95;         // the answer mark, 4
constexpr int kArrowInk = 106;   // the icons' arrows, 4
constexpr int kLesson = 120;     // lesson 1's arrows on the board, 5
constexpr int kWhite = 126;      // the pointer's face
constexpr int kShadow = 127;     // the pointer's rim, near black

Palette BoardPalette();

// Board geometry: the top-left of square s's cell, s = file + 8 * rank.
constexpr int kBoardX = 134, kBoardY = 10, kCell = 22;
constexpr int CellX(int s) { return kBoardX + kCell * (s % 8); }
constexpr int CellY(int s) { return kBoardY + kCell * (7 - s / 8); }

// A piece by its code (black 2..7, white 8..13: king, queen, bishop, knight, rook, pawn),
// placed from the cell corner; it stays inside x + 1..x + 21, y + 1..y + 21.
Pic PieceSprite(int code);
// The same piece shaded onto another ramp of `levels` entries, with its own outline.
Pic PieceIn(int code, int ramp, int levels, int outline);

// The left console: the five icons, the emblem, the text panel.
struct IconBox {
    int x1, y1, x2, y2;
};
constexpr std::array<IconBox, 5> kIcons{{{5, 40, 48, 65},     // OK
                                         {51, 40, 75, 65},    // left arrow
                                         {80, 40, 104, 65},   // right arrow
                                         {51, 11, 75, 36},    // help
                                         {80, 11, 104, 36}}}; // answer
// Icon k (0..4 in the order above) as it sits in its box, raised or pressed.
Pic IconPicture(int k, bool pressed);
// The emblem beside the help and answer icons, for (5, 11)..(48, 36).
Pic Emblem();
// The 9 x 9 pointer, hot spot in the middle, in the given face and rim colours.
Pic Pointer(int face, int rim);

// The menu's crest: a large carved knight, 64 x 86.
Pic CrestKnight(bool white, bool facingRight);

// Woodwork and lettering shared by the board's screens and the menu.
// The program's own font, read back from the data folder where it has just been packed.
struct PackedFont {
    std::vector<uint8_t> b;
    int n = 0;
    bool Load(const std::string& path);
    static int Glyph(char ch);  // digits and letters; -1 for a blank
    int Width(char ch) const;
    int Width(const std::string& s) const;
    bool Ink(char ch, int x, int y) const;
    // The text's ink at (x, y), and a shadow one pixel down and right when shadow >= 0.
    void Draw(Pic& p, int x, int y, const std::string& s, int16_t ink, int16_t shadow = -1) const;
};
// Wood at a point: its growth rings mapped onto entries lo..hi of a ramp.
int16_t WoodAt(double x, double y, uint32_t seed, bool alongX, int lo, int hi, double scale = 1.0);
// How a panel's grain runs: a frame of four mitred strips of the given widths, each with
// its grain along its length, or (widths 0) one board with its grain along x or y.
struct Mitre {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool alongX = false;
};
// A raised wooden panel, lit from the upper left, corners included.
void Panel(Pic& p, int x1, int y1, int x2, int y2, const Mitre& m, uint32_t seed);
// A rectangle's outline, corners included.
void Box(Pic& p, int x1, int y1, int x2, int y2, int16_t c);
// A gilt fillet on the rectangle's outline, set in a dark groove just outside it.
void Fillet(Pic& p, int x1, int y1, int x2, int y2);
Pic Crop(const Pic& p, int x1, int y1, int x2, int y2);

}  // namespace board_art
