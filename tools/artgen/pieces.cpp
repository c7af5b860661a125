// The twelve board pieces: a Staunton set in miniature.
//
// Each piece is a map of its body, one character a pixel; the dark outline is added around
// the body, and the body is shaded as a turned solid lit from the upper left, so that both
// colours come from the same map.
//   .  nothing        o  body, shaded by its place on the turned form
//   -  a groove (two levels darker)      ^  a highlight (the lightest level)
//   #  outline colour inside the body    1..7  a fixed level (1 darkest)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board_art.h"

namespace board_art {
namespace {

constexpr int kMap = 21;   // the map covers cell offsets 1..21
constexpr int kAxis = 10;  // column of the turning axis

using Map = std::array<const char*, kMap>;

// Sprite codes 2..7 and 8..13 list the pieces in this order.
enum Kind { King, Queen, Bishop, Knight, Rook, Pawn };

constexpr Map kKing{
    ".....................",
    "..........o..........",
    "........ooooo........",
    "..........o..........",
    ".........ooo.........",
    "......ooooooooo......",
    "......ooooooooo......",
    ".......ooooooo.......",
    "........ooooo........",
    ".......ooooooo.......",
    "........ooooo........",
    "........ooooo........",
    "........ooooo........",
    ".......ooooooo.......",
    ".......ooooooo.......",
    "......ooooooooo......",
    ".....ooooooooooo.....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    ".....................",
    ".....................",
};

constexpr Map kQueen{
    ".....................",
    ".....................",
    ".....................",
    ".........ooo.........",
    ".........ooo.........",
    ".....o....o....o.....",
    ".....o..o.o.o..o.....",
    ".....oo.ooooo.oo.....",
    "......ooooooooo......",
    ".......ooooooo.......",
    "........ooooo........",
    ".........ooo.........",
    "........ooooo........",
    ".........ooo.........",
    "........ooooo........",
    ".......ooooooo.......",
    ".....ooooooooooo.....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    ".....................",
    ".....................",
};

constexpr Map kBishop{
    ".....................",
    ".....................",
    ".....................",
    "..........o..........",
    ".........ooo.........",
    "..........o..........",
    ".........ooo.........",
    "........ooooo........",
    ".......ooo#ooo.......",
    ".......oo#oooo.......",
    "........ooooo........",
    ".......ooooooo.......",
    "........ooooo........",
    "........ooooo........",
    ".......ooooooo.......",
    "......ooooooooo......",
    ".....ooooooooooo.....",
    ".....ooooooooooo.....",
    ".....ooooooooooo.....",
    ".....................",
    ".....................",
};

constexpr Map kKnight{
    ".....................",
    ".....................",
    ".....................",
    "..........oo.........",
    ".........oooo........",
    "........oooooo.......",
    ".......oo#ooooo......",
    "......oooooooooo.....",
    ".....oooooooooooo....",
    "....ooooooooooooo....",
    "...o#oooooooooooo....",
    "...oooo...oooooooo...",
    ".........ooooooooo...",
    "........oooooooooo...",
    "........ooooooooo....",
    ".......oooooooooo....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    ".....................",
    ".....................",
};

constexpr Map kRook{
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....oo..ooo..oo.....",
    ".....oo..ooo..oo.....",
    ".....ooooooooooo.....",
    "......ooooooooo......",
    ".......ooooooo.......",
    ".......ooooooo.......",
    ".......ooooooo.......",
    ".......ooooooo.......",
    "......ooooooooo......",
    ".....ooooooooooo.....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    "....ooooooooooooo....",
    ".....................",
    ".....................",
};

constexpr Map kPawn{
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".....................",
    ".........ooo.........",
    "........ooooo........",
    "........ooooo........",
    "........ooooo........",
    ".........ooo.........",
    "........ooooo........",
    ".........ooo.........",
    ".........ooo.........",
    "........ooooo........",
    ".......ooooooo.......",
    "......ooooooooo......",
    "......ooooooooo......",
    "......ooooooooo......",
    ".....................",
    ".....................",
};

const Map& MapOf(Kind k) {
    static const std::array<const Map*, 6> maps{&kKing, &kQueen, &kBishop, &kKnight, &kRook, &kPawn};
    return *maps[size_t(k)];
}

bool Body(const Map& m, int x, int y) {
    return x >= 0 && y >= 0 && x < kMap && y < kMap && m[size_t(y)][x] != '.';
}

// Light from the upper left and a little in front.
double Lit(double nx, double ny, double nz) {
    const double lx = -0.62, ly = -0.42, lz = 0.66;
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double d = std::max(0.0, (nx * lx + ny * ly + nz * lz) / (len * n));
    // A glint where the surface turns towards the light.
    const double glint = 0.22 * std::exp(-std::pow((nx / n + 0.42) / 0.16, 2)) * (ny <= 0 ? 1 : 0);
    return 0.06 + 0.86 * d + glint;
}

// Shading level 0..6 of a body pixel on the turned form.
int Level(const Map& m, bool turned, int x, int y) {
    int rim = 0;  // light thrown back onto the shadow side
    if (!Body(m, x + 1, y)) rim = 2;
    // The half width of the form on this row: about the axis for turned pieces, about the
    // middle of the row's run for the knight.
    double centre = kAxis, half = 0;
    if (turned) {
        for (int i = 0; i < kMap; ++i)
            if (Body(m, i, y)) half = std::max(half, double(std::abs(i - kAxis)));
    } else {
        int a = x, b = x;
        while (Body(m, a - 1, y)) --a;
        while (Body(m, b + 1, y)) ++b;
        centre = (a + b) / 2.0;
        half = (b - a) / 2.0;
    }
    const double t = std::clamp((x - centre) / (half + 0.75), -0.95, 0.95);
    double ny = 0;
    if (!Body(m, x, y - 1)) ny -= 0.7;  // a surface facing up
    if (!Body(m, x, y + 1)) ny += 0.5;  // the underside of a ring
    const double b = Lit(t, ny, std::sqrt(1 - t * t));
    const int lv = int(std::lround(b * (kPieceLevels - 1)));
    return std::clamp(std::max(lv, rim), 0, kPieceLevels - 1);
}

Pic Draw(Kind kind, int ramp, int levels, int outline) {
    const Map& m = MapOf(kind);
    // The knight's base is turned; its head is carved.
    auto turned = [kind](int y) { return kind != Knight || y >= 16; };
    auto shade = [&](int lv) { return int16_t(ramp + lv * (levels - 1) / (kPieceLevels - 1)); };
    Pic p(23, 23);
    for (int y = 0; y < kMap; ++y)
        for (int x = 0; x < kMap; ++x) {
            const char c = m[size_t(y)][x];
            int16_t v = -1;
            if (c == '.') {
                const bool edge = Body(m, x - 1, y) || Body(m, x + 1, y) || Body(m, x, y - 1) || Body(m, x, y + 1);
                if (edge) v = int16_t(outline);
            } else if (c == '#') {
                v = int16_t(outline);
            } else if (c == '^') {
                v = shade(kPieceLevels - 1);
            } else if (c >= '1' && c <= '7') {
                v = shade(c - '1');
            } else {
                int lv = Level(m, turned(y), x, y);
                if (c == '-') lv = std::max(0, lv - 2);
                v = shade(lv);
            }
            if (v >= 0) p.at(x + 1, y + 1) = v;
        }
    return p;
}

}  // namespace

Pic PieceSprite(int code) {
    return Draw(Kind((code - 2) % 6), code >= 8 ? kIvory : kEbony, kPieceLevels, kPieceLine);
}

Pic PieceIn(int code, int ramp, int levels, int outline) { return Draw(Kind((code - 2) % 6), ramp, levels, outline); }

}  // namespace board_art
