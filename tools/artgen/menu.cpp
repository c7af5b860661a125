// The language screen and the lesson menu: one picture whose upper part is the menu's
// crest and whose lower part holds the five flags of the language screen.
//
// The crest is a wooden banner like the board's frame: two carved knights facing each
// other, the program's name in gilt letters between them, and a rank of the board with
// some of its pieces. The palette is the board's, with the menu's text colours added.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board_art.h"
#include "draw.h"
#include "sets.h"

namespace {
using namespace board_art;

// Entries the program uses by number on these two screens.
constexpr int kFramePop = 172;   // menu highlight, and the frame of the quit question; 173, 174
constexpr int kMarked = 204;     // the last lesson's line 205, 206; inside of the quit question
constexpr int kLangBack = 209;   // the language screen's background and its labels' background
constexpr int kLines = 240;      // menu lines and language labels, 241 and 242
constexpr int kLangShade = 210;  // the flags' shadow on the language screen

// The flags' cloth: three shades of each colour, darkest first.
enum Cloth { Green, White, Red, Navy, Blue, Black, Gold, Crimson, Yellow, kCloths };
constexpr int kFlag = 128;  // kCloths * 3 entries

Palette MenuPalette() {
    Palette p = BoardPalette();
    p.Set8(kFramePop, 214, 160, 52);
    p.Set8(kFramePop + 1, 255, 214, 84);
    p.Set8(kFramePop + 2, 186, 148, 62);
    p.Set8(kMarked, 26, 44, 104);
    p.Set8(kMarked + 1, 140, 222, 150);
    p.Set8(kMarked + 2, 86, 140, 94);
    p.Set8(kLangBack, 24, 36, 62);
    p.Set8(kLangShade, 12, 18, 32);
    p.Set8(kLines, 232, 226, 210);
    p.Set8(kLines + 1, 232, 226, 210);
    p.Set8(kLines + 2, 132, 128, 120);
    const std::array<std::array<int, 3>, kCloths> cloth{{{0, 146, 70},
                                                          {246, 246, 240},
                                                          {206, 43, 55},
                                                          {12, 40, 110},
                                                          {0, 85, 164},
                                                          {34, 30, 30},
                                                          {255, 204, 0},
                                                          {178, 24, 30},
                                                          {246, 196, 0}}};
    for (int c = 0; c < kCloths; ++c) {
        const auto& m = cloth[size_t(c)];
        p.Set8(kFlag + 3 * c, m[0] * 3 / 4, m[1] * 3 / 4, m[2] * 3 / 4);
        p.Set8(kFlag + 3 * c + 1, m[0], m[1], m[2]);
        p.Set8(kFlag + 3 * c + 2, std::min(255, m[0] + 28), std::min(255, m[1] + 28), std::min(255, m[2] + 28));
    }
    return p;
}

// ---- The gilt letters ----------------------------------------------------------------

struct Stroke {
    Pt a, b;
};
struct Arc {
    Pt c;
    double rx, ry, from, to;  // radians, y downwards
};
struct Letter {
    double w;
    std::vector<Stroke> strokes;
    std::vector<Arc> arcs;
};

constexpr double kCap = 22;  // letter height
constexpr double kPen = 2.1; // half the stroke's width

Letter LetterOf(char ch) {
    constexpr double pi = 3.14159265358979;
    const double t = kPen, b = kCap - kPen;
    switch (ch) {
        case 'P':
            return {14,
                    {{{t, t}, {t, kCap}}, {{t, t}, {7, t}}, {{t, 11.5}, {7, 11.5}}},
                    {{{7, 6.75}, 4.75, 4.75, -pi / 2, pi / 2}}};
        case 'A': return {17, {{{8.5, t}, {t, kCap}}, {{8.5, t}, {17 - t, kCap}}, {{5, 15}, {12, 15}}}, {}};
        case 'W':
            return {21, {{{t, 0}, {6, b}}, {{6, b}, {10.5, 6}}, {{10.5, 6}, {15, b}}, {{15, b}, {21 - t, 0}}}, {}};
        case 'N': return {15, {{{t, t}, {t, kCap}}, {{t, t}, {15 - t, b}}, {{15 - t, 0}, {15 - t, b}}}, {}};
        case 'S': return {14, {}, {{{7, 6.2}, 4.9, 4.1, -0.15, -pi * 1.5}, {{7, 15.6}, 4.9, 4.3, -pi / 2, pi * 0.85}}};
        case 'C': return {15, {}, {{{8, 11}, 5.9, 8.9, 0.75, 2 * pi - 0.75}}};
        case 'H': return {15, {{{t, 0}, {t, kCap}}, {{15 - t, 0}, {15 - t, kCap}}, {{t, 11}, {15 - t, 11}}}, {}};
        case 'O': return {16, {}, {{{8, 11}, 5.9, 8.9, 0, 2 * pi}}};
        case 'L': return {13, {{{t, 0}, {t, b}}, {{t, b}, {13, b}}}, {}};
        default: return {8, {}, {}};
    }
}

double DistToStroke(double x, double y, const Stroke& s) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double t = std::clamp(((x - s.a.x) * dx + (y - s.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - s.a.x - t * dx, y - s.a.y - t * dy);
}

double DistToArc(double x, double y, const Arc& a) {
    // Sampled along the arc: the letters are small and the samples fine.
    double d = 1e9;
    const int n = 90;
    const double from = std::min(a.from, a.to), to = std::max(a.from, a.to);
    for (int i = 0; i <= n; ++i) {
        const double u = from + (to - from) * i / n;
        d = std::min(d, std::hypot(x - a.c.x - a.rx * std::cos(u), y - a.c.y - a.ry * std::sin(u)));
    }
    return d;
}

// The pen's distance from the word's strokes at a point, the word set from (x0, y0).
double WordDistance(const std::string& word, double x0, double y0, double x, double y) {
    double d = 1e9, at = x0;
    for (char ch : word) {
        const Letter l = LetterOf(ch);
        if (x > at - 4 && x < at + l.w + 4) {
            for (const Stroke& s : l.strokes) d = std::min(d, DistToStroke(x - at, y - y0, s));
            for (const Arc& a : l.arcs) d = std::min(d, DistToArc(x - at, y - y0, a));
        }
        at += l.w + 3;
    }
    return d;
}

double WordWidth(const std::string& word) {
    double w = -3;
    for (char ch : word) w += LetterOf(ch).w + 3;
    return w;
}

// Gilt letters, rounded like cast metal and lit from the upper left, with a dark rim and a
// shadow on the wood.
void Lettering(Pic& p, const std::string& word, int cx, int y0) {
    const double x0 = std::round(cx - WordWidth(word) / 2);
    const int ss = 4;
    const int w = int(WordWidth(word)) + 8, h = int(kCap) + 8;
    const int ox = int(x0) - 4, oy = y0 - 4;
    std::vector<double> cover(size_t(w) * h, 0), height(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double c = 0, hh = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const double fx = ox + x + (i + 0.5) / ss, fy = oy + y + (j + 0.5) / ss;
                    const double d = WordDistance(word, x0, y0, fx, fy);
                    if (d <= kPen) {
                        c += 1;
                        hh += std::sqrt(1 - (d / kPen) * (d / kPen));
                    }
                }
            cover[size_t(y) * w + x] = c / (ss * ss);
            height[size_t(y) * w + x] = c > 0 ? hh / c : 0;
        }
    Pic g(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (cover[size_t(y) * w + x] < 0.5) continue;
            auto H = [&](int i, int j) {
                return i < 0 || j < 0 || i >= w || j >= h || cover[size_t(j) * w + i] < 0.5 ? 0.0
                                                                                            : height[size_t(j) * w + i];
            };
            const double nx = -(H(x + 1, y) - H(x - 1, y)) * 1.6, ny = -(H(x, y + 1) - H(x, y - 1)) * 1.6;
            const double len = std::sqrt(nx * nx + ny * ny + 1);
            const double lit = std::max(0.0, (-0.6 * nx - 0.55 * ny + 0.58) / len);
            g.at(x, y) = int16_t(kGilt + std::clamp(int(std::lround(lit * 6.2 - 0.4)), 0, 5));
        }
    Pic shadow = g;
    for (int16_t& v : shadow.px)
        if (v >= 0) v = kFrame + 1;
    RimPic(g, int16_t(kPieceLine));
    p.Blit(shadow, ox + 2, oy + 2);
    p.Blit(g, ox, oy);
}

// ---- The crest -------------------------------------------------------------------------

void Crest(Pic& p) {
    Panel(p, 0, 0, 319, 101, Mitre{0, 0, 0, 0, true}, 505);
    Fillet(p, 4, 4, 315, 97);
    p.Blit(CrestKnight(true, true), 10, 9);
    p.Blit(CrestKnight(false, false), 246, 9);
    Lettering(p, "PAWN", 160, 11);
    Lettering(p, "SCHOOL", 160, 39);
    // A rank of the board with six of its pieces, white and black by turns.
    const int x0 = 160 - 3 * kCell, y0 = 68;
    Pic rank(320, 200);
    Fillet(rank, x0 - 1, y0 - 1, x0 + 6 * kCell + 1, y0 + kCell + 1);
    for (int f = 0; f < 6; ++f) {
        const bool light = f % 2 == 0;
        for (int y = 1; y < kCell; ++y)
            for (int x = 1; x < kCell; ++x)
                rank.at(x0 + kCell * f + x, y0 + y) =
                    light ? WoodAt(x + 37.0 * f, y * 0.8, 101, true, kMaple + 1, kMaple + 3, 1.6)
                          : WoodAt(x + 37.0 * f, y, 202, true, kWalnut, kWalnut + 4, 1.2);
    }
    for (int k = 0; k <= 6; ++k) rank.Fill(x0 + kCell * k, y0, x0 + kCell * k, y0 + kCell, kInlay);
    rank.Fill(x0, y0, x0 + 6 * kCell, y0, kInlay);
    rank.Fill(x0, y0 + kCell, x0 + 6 * kCell, y0 + kCell, kInlay);
    constexpr std::array<int, 6> pieces{8, 3, 12, 4, 11, 7};
    for (int f = 0; f < 6; ++f) rank.Blit(PieceSprite(pieces[size_t(f)]), x0 + kCell * f, y0);
    p.Blit(rank, 0, 0);
}

// ---- The flags -------------------------------------------------------------------------

constexpr int kFlagW = 42, kFlagH = 21, kFlagY = 120;

// Which cloth lies at (u, v), both 0..1 across the flag.
Cloth FlagCloth(int lang, double u, double v) {
    switch (lang) {
    case 0: return u < 1.0 / 3 ? Green : u < 2.0 / 3 ? White : Red;
    case 2: return u < 1.0 / 3 ? Blue : u < 2.0 / 3 ? White : Crimson;
    case 3: return v < 1.0 / 3 ? Black : v < 2.0 / 3 ? Red : Gold;
    case 4: return v < 0.25 || v >= 0.75 ? Crimson : Yellow;
    default: {
        // The union flag: the crosses of St George, St Andrew and St Patrick on blue.
        const double x = (u - 0.5) * 2, y = (v - 0.5);  // x -1..1, y -0.5..0.5
        if (std::abs(x) < 0.09 || std::abs(y) < 0.1) return Red;
        if (std::abs(x) < 0.16 || std::abs(y) < 0.17) return White;
        const double d1 = (x * 0.5 - y) / std::hypot(0.5, 1.0), d2 = (x * 0.5 + y) / std::hypot(0.5, 1.0);
        // The red diagonals lie off the white ones' middle, turned clockwise in each arm.
        const double red = 0.065;
        if ((x < 0 && y < 0 && d1 < 0 && d1 > -red) || (x > 0 && y > 0 && d1 > 0 && d1 < red) ||
            (x > 0 && y < 0 && d2 < 0 && d2 > -red) || (x < 0 && y > 0 && d2 > 0 && d2 < red))
            return Crimson;
        if (std::abs(d1) < 0.1 || std::abs(d2) < 0.1) return White;
        return Navy;
    }
    }
}

Pic Flag(int lang) {
    Pic f(kFlagW + 2, kFlagH + 2);
    const int ss = 4;
    for (int y = 0; y < kFlagH; ++y)
        for (int x = 0; x < kFlagW; ++x) {
            std::array<int, kCloths> votes{};
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i)
                    ++votes[size_t(FlagCloth(lang, (x + (i + 0.5) / ss) / kFlagW, (y + (j + 0.5) / ss) / kFlagH))];
            const int cloth = int(std::max_element(votes.begin(), votes.end()) - votes.begin());
            // The cloth waves: light and shade run across it in soft folds.
            const double fold = std::sin(x * 0.21 - y * 0.06 + 0.8) + 0.25 * std::sin(x * 0.47 + 1.9);
            const int shade = fold > 0.75 ? 2 : fold < -0.75 ? 0 : 1;
            f.at(x + 1, y + 1) = int16_t(kFlag + 3 * cloth + shade);
        }
    Box(f, 0, 0, kFlagW + 1, kFlagH + 1, kPieceLine);
    return f;
}

// ---- The lessons' marks beside the menu's titles --------------------------------------
// Seven pixels square, between a line's number and its title: a half-filled ring for a lesson
// begun, a star in bronze, silver or gold for one finished (its best score), a tick for a
// finished lesson without a score. Each reads on the menu's black by its shape and its rim.

constexpr int kMarkSize = 7;

// Any entry of the palette but the flags' cloth, which the menu shows nowhere else.
std::vector<int> MarkColours() {
    std::vector<int> all;
    for (int i = 1; i < 256; ++i)
        if (i < kFlag || i >= kFlag + 3 * kCloths) all.push_back(i);
    return all;
}

Pic QuantizeMark(const Canvas& c, const Palette& pal) {
    return Quantize(c.Resolve(), c.w, c.h, pal, MarkColours(), 0.4);
}

// A five-pointed star lit from the upper left, its rim a darker shade of its metal.
Pic StarMark(const Palette& pal, Rgba light, Rgba dark) {
    constexpr double pi = 3.14159265358979;
    Canvas c(kMarkSize, kMarkSize, 8);
    std::vector<Pt> star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 1.45 : 3.6, a = -pi / 2 + k * pi / 5;
        star.push_back({3.5 + r * std::cos(a), 3.75 + r * std::sin(a)});
    }
    c.Polygon(star, [&](double x, double y) { return Mix(light, dark, std::clamp((x + y) / 11.0, 0.0, 1.0)); });
    return QuantizeMark(c, pal);
}

// A ring whose left half is filled: begun, not yet done.
Pic StartedMark(const Palette& pal) {
    Canvas c(kMarkSize, kMarkSize, 8);
    const Rgba ring = Col(150, 170, 200);
    c.Region([](double x, double y) {
        const double d = std::hypot(x - 3.5, y - 3.5);
        return (d <= 3.3 && d >= 2.1) || (d < 2.1 && x < 3.5);
    }, [&](double, double) { return ring; });
    return QuantizeMark(c, pal);
}

// A green tick.
Pic TickMark(const Palette& pal) {
    Canvas c(kMarkSize, kMarkSize, 8);
    const Rgba green = Col(110, 210, 120);
    c.Line({0.8, 3.8}, {2.8, 5.8}, 1.5, green);
    c.Line({2.8, 5.8}, {6.3, 1.2}, 1.5, green);
    return QuantizeMark(c, pal);
}

}  // namespace

bool MakeMenuSet(const std::string& dir) {
    PackedFont font;
    if (!font.Load(dir + "/../font8.chv")) {
        std::fprintf(stderr, "artgen: the menu needs the packed font %s/../font8.chv\n", dir.c_str());
        return false;
    }
    SpriteSet s;
    s.pal = MenuPalette();
    Pic bg(320, 200);
    Crest(bg);
    // The flags stand over their labels, which the program writes from (20, 150) as
    // "   I      GB      F       D       E"; each stays inside its click zone.
    const std::array<std::string, 5> labels{"I", "GB", "F", "D", "E"};
    const std::array<int, 5> blanks{3, 6, 6, 7, 7};
    const std::array<std::pair<int, int>, 5> zones{{{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}}};
    int x = 20;
    for (int l = 0; l < 5; ++l) {
        x += 8 * blanks[size_t(l)];
        const int centre = x + (font.Width(labels[size_t(l)]) - 1) / 2;
        x += font.Width(labels[size_t(l)]);
        const auto [z1, z2] = zones[size_t(l)];
        const int fx = std::clamp(centre - (kFlagW + 2) / 2, z1, z2 - kFlagW - 1);
        Pic shadow(kFlagW + 2, kFlagH + 2, kLangShade);
        bg.Blit(shadow, fx + 2, kFlagY - 1 + 2);
        bg.Blit(Flag(l), fx, kFlagY - 1);
    }
    s.Add(1, bg);
    s.Add(2, Pointer(kWhite, kShadow));
    // The marks the menu shows beside its lines: 3 begun, 4-6 one to three stars, 7 done.
    s.Add(3, StartedMark(s.pal));
    s.Add(4, StarMark(s.pal, Col(226, 150, 96), Col(140, 76, 36)));
    s.Add(5, StarMark(s.pal, Col(236, 236, 244), Col(130, 134, 150)));
    s.Add(6, StarMark(s.pal, Col(255, 226, 96), Col(196, 128, 20)));
    s.Add(7, TickMark(s.pal));
    return WriteSet(dir, "_menu", s);
}
