// A large carved knight for the menu's crest, in the pieces' own ivory and ebony.
//
// The head is an outline of curves; the carving is a height field, rounded from the
// outline inwards, with the cheek, the mane and the rings of the base cut into it; light
// from the upper left shades it onto the piece ramps, and the dark rim goes round it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board_art.h"
#include "draw.h"

namespace board_art {
namespace {

constexpr int kW = 64, kH = 86;

// A closed Catmull-Rom curve through the points; corners (flag true) stay sharp.
struct Knot {
    double x, y;
    bool corner = false;
};

std::vector<Pt> Curve(const std::vector<Knot>& k) {
    std::vector<Pt> out;
    const size_t n = k.size();
    for (size_t i = 0; i < n; ++i) {
        const Knot& a = k[i];
        const Knot& b = k[(i + 1) % n];
        const Knot& p = a.corner ? a : k[(i + n - 1) % n];
        const Knot& q = b.corner ? b : k[(i + 2) % n];
        for (int s = 0; s < 8; ++s) {
            const double t = s / 8.0, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double p0, double p1, double p2, double p3) {
                return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                              (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
            };
            out.push_back({cr(p.x, a.x, b.x, q.x), cr(p.y, a.y, b.y, q.y)});
        }
    }
    return out;
}

// The head and neck, facing left.
const std::vector<Knot> kHead{
    {32, 0.8, true}, {35.5, 5}, {38, 8.5, true}, {43, 11}, {50, 16}, {55.5, 26}, {58.5, 39}, {58, 52}, {55.5, 61},
    {53, 67, true}, {15, 67, true}, {14.5, 61}, {17, 54}, {22, 49}, {28, 45.5, true}, {20, 42}, {12, 41},
    {6.5, 40.5, true}, {7.8, 37.6, true}, {2.8, 36.2, true}, {1.2, 31.5}, {2.2, 27, true}, {7, 20.5}, {13, 14},
    {19.5, 9}, {26.5, 5.2, true},
};

double SegDist(double px, double py, Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

double PathDist(double x, double y, const std::vector<Pt>& path) {
    double d = 1e9;
    for (size_t i = 0; i + 1 < path.size(); ++i) d = std::min(d, SegDist(x, y, path[i], path[i + 1]));
    return d;
}

}  // namespace

Pic CrestKnight(bool white, bool facingRight) {
    // Coverage of the silhouette at 1x, from a fine grid.
    Canvas c(kW, kH, 4);
    const Rgba ink = Col(255, 255, 255);
    c.Polygon(Curve(kHead), ink);
    // The base: a collar and two rings, turned.
    c.Rect(12, 66, 52, 71, ink);
    c.Ellipse(12, 68.5, 2.5, 2.5, ink);
    c.Ellipse(52, 68.5, 2.5, 2.5, ink);
    c.Rect(8, 71, 56, 77, ink);
    c.Rect(4, 77, 60, 84, ink);
    const std::vector<Rgba> cover = c.Resolve();
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && cover[size_t(y) * kW + x].a >= 0.5;
    };

    // The carving's height: rounded from the outline in, grooves cut in.
    const std::vector<Pt> cheek{{27, 44}, {30.5, 38}, {31, 30}, {28, 23}, {23, 18.5}};
    const std::vector<Pt> mane{{39, 10}, {47, 17}, {53, 28}, {55, 40}, {54, 52}, {51, 63}};
    const std::vector<Pt> mouth{{3, 36.6}, {11, 38}};
    std::vector<double> h(size_t(kW) * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!inside(x, y)) continue;
            double d = 9;
            for (int j = -8; j <= 8; ++j)
                for (int i = -8; i <= 8; ++i)
                    if (!inside(x + i, y + j)) d = std::min(d, std::hypot(i, j) - 0.5);
            const double r = y >= 66 ? 3.0 : 10.0;
            const double u = std::min(d, r) / r;
            double v = r * std::sqrt(1 - (1 - u) * (1 - u));
            const double px = x + 0.5, py = y + 0.5;
            v -= 2.2 * std::max(0.0, 1 - PathDist(px, py, cheek) / 1.6);
            v -= 2.0 * std::max(0.0, 1 - PathDist(px, py, mane) / 1.4);
            // Strands of the mane, from the back edge in.
            for (int k = 0; k < 7; ++k) {
                const double t = 0.12 + k * 0.13;
                const Pt a = mane[size_t(t * (mane.size() - 1))];
                const Pt strand[2] = {{a.x, a.y}, {a.x + 4.5, a.y + 1.5}};
                v -= 1.2 * std::max(0.0, 1 - SegDist(px, py, strand[0], strand[1]) / 0.9);
            }
            v -= 1.5 * std::max(0.0, 1 - PathDist(px, py, mouth) / 1.1);
            // Rings of the base: grooves between collar and rings.
            if (y == 71 || y == 77) v -= 1.5;
            h[size_t(y) * kW + x] = v;
        }
    // Faced either way, the light still comes from the upper left.
    auto X = [&](int x) { return facingRight ? kW - 1 - x : x; };
    auto H = [&](int x, int y) { return inside(X(x), y) ? h[size_t(y) * kW + X(x)] : 0.0; };

    const int ramp = white ? kIvory : kEbony;
    Pic p(kW, kH);
    const double lx = -0.6, ly = -0.5, lz = 0.62;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!inside(X(x), y)) continue;
            const double nx = -(H(x + 1, y) - H(x - 1, y)) / 2, ny = -(H(x, y + 1) - H(x, y - 1)) / 2, nz = 1.0;
            const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double d = std::max(0.0, (nx * lx + ny * ly + nz * lz) / len);
            const double b = 0.05 + 0.95 * d * d * 1.25;
            p.at(x, y) = int16_t(ramp + std::clamp(int(std::lround(b * (kPieceLevels - 1))), 0, kPieceLevels - 1));
        }
    // The eye and the nostril.
    for (auto [x, y] :
         {std::pair{17, 15}, {18, 15}, {19, 15}, {20, 15}, {18, 14}, {19, 14}, {18, 16}, {5, 30}, {5, 31}, {6, 31}})
        p.at(X(x), y) = kPieceLine;
    p.at(X(18), 15) = int16_t(ramp + kPieceLevels - 1);
    RimPic(p, int16_t(kPieceLine));
    return p;
}

}  // namespace board_art
