// The title lettering: "Pawn School" written with a broad pen (thick downstrokes, fine
// hairlines), then gilded: a rounded bevel lit from the upper left, a dark edge and a
// soft shadow on what lies beneath.
#include <algorithm>
#include <cmath>

#include "lettering.h"

namespace stage {
namespace {
// A pen stroke along a path: the nib is a short line at an angle; the swept area is filled.
struct Pen {
    double nib = 6.6, angle = 0.35, x0 = 0, base = 0, k = 1;
    std::vector<std::vector<Pt>> fills;
    Pt At(Pt p) const { return {x0 + p.x * k, base - p.y * k}; }
    void Path(const std::vector<Pt>& pts, double angleOverride = -1) {
        const double a = angleOverride >= 0 ? angleOverride : angle;
        const double nx = std::cos(a) * nib / 2 * k, ny = -std::sin(a) * nib / 2 * k;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Pt p = At(pts[i]), q = At(pts[i + 1]);
            fills.push_back({{p.x - nx, p.y - ny}, {p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}});
            // A round pen of the hairline's width goes along too, so no stroke gets too thin.
            const double r = 1.15 * k;
            const double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
            if (l > 0) {
                const double ux = -dy / l * r, uy = dx / l * r;
                fills.push_back(
                    {{p.x + ux, p.y + uy}, {q.x + ux, q.y + uy}, {q.x - ux, q.y - uy}, {p.x - ux, p.y - uy}});
            }
        }
    }
    // A path of straight points and Bezier pieces: each piece is (b, c, d) after the last point.
    void Curve(Pt start, const std::vector<std::array<Pt, 3>>& pieces, double angleOverride = -1) {
        std::vector<Pt> pts{start};
        for (const auto& c : pieces) Bezier(pts, pts.back(), c[0], c[1], c[2], 14);
        Path(pts, angleOverride);
    }
    void Line(Pt a, Pt b, double angleOverride = -1) {
        std::vector<Pt> pts;
        for (int i = 0; i <= 8; ++i) pts.push_back({a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8});
        Path(pts, angleOverride);
    }
    // A slab serif: a thin horizontal bar with a bracket into the stem.
    void Serif(double x1, double x2, double y, bool top) {
        const double h = 1.9, s = top ? -1 : 1;
        std::vector<Pt> bar = {At({x1, y}), At({x2, y}), At({x2, y + s * h}), At({x1, y + s * h})};
        fills.push_back(bar);
    }
};

// n and h: a stem of the given height and an arch down to a second stem.
double Arch(Pen& p, double stem) {
    p.Line({3.5, 0}, {3.5, stem});
    p.Curve({3.5, 16}, {{{Pt{6, 22}, Pt{9, 24.2}, Pt{12, 24.2}}}, {{Pt{16.5, 24.2}, Pt{18.5, 21}, Pt{18.5, 16}}}});
    p.Line({18.5, 16}, {18.5, 0});
    p.Serif(-1, 8, 0, false);
    p.Serif(14, 23, 0, false);
    p.Serif(-1, 4, stem, true);
    return 24;
}

// Each letter from its left edge; returns its advance.
double Letter(Pen& p, char c) {
    switch (c) {
        case 'P':
            p.Line({3.5, 0}, {3.5, 36});
            p.Curve({3.5, 35.2},
                    {{{Pt{16, 36.2}, Pt{20.5, 32}, Pt{20.5, 27}}}, {{Pt{20.5, 21.5}, Pt{16, 18}, Pt{3.5, 18.2}}}});
            p.Serif(-1, 9, 0, false);
            p.Serif(-1, 5, 36, true);
            return 23;
        case 'a':
            p.Curve({2.6, 19.5},
                    {{{Pt{3.6, 23}, Pt{7, 24.2}, Pt{9.5, 24.2}}}, {{Pt{14, 24.2}, Pt{16, 21.5}, Pt{16, 17}}}});
            p.Line({16, 17}, {16, 2.5});
            p.Curve({16, 2.5}, {{{Pt{16, 0.5}, Pt{17.5, 0}, Pt{20, 1.2}}}});
            p.Curve({16, 13.6}, {{{Pt{9, 13.4}, Pt{2, 11.8}, Pt{2, 6}}}, {{Pt{2, 1.5}, Pt{5.5, -0.4}, Pt{8.5, 0.4}}},
                                 {{Pt{12, 1.2}, Pt{15, 3.8}, Pt{16, 6}}}});
            return 21;
        case 'w':
            p.Line({0.5, 24}, {6.5, 0}, 0.8);
            p.Line({6.5, 0}, {12.5, 21}, 0.8);
            p.Line({12.5, 21}, {18.5, 0}, 0.8);
            p.Line({18.5, 0}, {24.5, 24}, 0.8);
            p.Serif(-2.5, 4, 24, true);
            p.Serif(21.5, 27.5, 24, true);
            return 27;
        case 'n': return Arch(p, 24);
        case 'S':
            p.Curve({18.5, 31.5}, {{{Pt{16.5, 35}, Pt{13, 36.2}, Pt{10, 36.2}}},
                                   {{Pt{5, 36.2}, Pt{2, 33}, Pt{2, 28.5}}},
                                   {{Pt{2, 22.5}, Pt{8, 20.5}, Pt{11, 18.8}}},
                                   {{Pt{15.5, 16.5}, Pt{19.5, 14}, Pt{19.5, 8.5}}},
                                   {{Pt{19.5, 3}, Pt{15, -0.2}, Pt{10, -0.2}}},
                                   {{Pt{6, -0.2}, Pt{2.5, 1.8}, Pt{1, 5.5}}}});
            p.Line({18.5, 31.5}, {18.8, 36});
            p.Line({1, 5.5}, {0.8, 0.5});
            return 22;
        case 'c':
            p.Curve({17, 20}, {{{Pt{15, 23}, Pt{12.5, 24.2}, Pt{10, 24.2}}},
                               {{Pt{5, 24.2}, Pt{1.8, 19}, Pt{1.8, 12}}},
                               {{Pt{1.8, 5}, Pt{5, -0.2}, Pt{10, -0.2}}},
                               {{Pt{13, -0.2}, Pt{16, 1.8}, Pt{17.5, 4.5}}}});
            return 20;
        case 'h': return Arch(p, 38);
        case 'o':
            p.Curve({10, 24.2}, {{{Pt{4.5, 24.2}, Pt{1.8, 18.5}, Pt{1.8, 12}}},
                                 {{Pt{1.8, 5}, Pt{5, -0.2}, Pt{10, -0.2}}},
                                 {{Pt{15, -0.2}, Pt{18.4, 5}, Pt{18.4, 12}}},
                                 {{Pt{18.4, 18.5}, Pt{15.5, 24.2}, Pt{10, 24.2}}}});
            return 21;
        case 'l':
            p.Line({3.5, 0}, {3.5, 38});
            p.Serif(-1, 8, 0, false);
            p.Serif(-1, 4, 38, true);
            return 10;
        default: return 12;
    }
}

}  // namespace

void Lettering(Image& img, const char* text, double centreX, double baseline, double size) {
    Pen pen;
    pen.k = size;
    pen.base = baseline;
    // Measure first, to centre.
    double width = 0;
    {
        Pen probe;
        for (const char* c = text; *c; ++c) width += Letter(probe, *c) + 1.5;
        width = (width - 1.5) * size;
    }
    pen.x0 = centreX - width / 2;
    for (const char* c = text; *c; ++c) pen.x0 += (Letter(pen, *c) + 1.5) * size;

    // The letters' coverage on a fine grid, then a blurred copy as a rounded height.
    Canvas cv(img.w, img.h, 4);
    for (const auto& f : pen.fills) cv.Polygon(f, Col(255, 255, 255));
    const int W = cv.W(), H = cv.H();
    std::vector<float> m(size_t(W) * H), hgt(size_t(W) * H);
    for (size_t i = 0; i < m.size(); ++i) m[i] = cv.px[i].a > 0.5f ? 1.f : 0.f;
    auto blur = [&](std::vector<float>& v, int r) {
        std::vector<float> t(v.size());
        for (int y = 0; y < H; ++y) {
            float s = 0;
            for (int x = -r; x < W + r; ++x) {
                if (x + r < W) s += v[size_t(y) * W + x + r];
                if (x - r - 1 >= 0) s -= v[size_t(y) * W + x - r - 1];
                if (x >= 0 && x < W) t[size_t(y) * W + x] = s / float(2 * r + 1);
            }
        }
        for (int x = 0; x < W; ++x) {
            float s = 0;
            for (int y = -r; y < H + r; ++y) {
                if (y + r < H) s += t[size_t(y + r) * W + x];
                if (y - r - 1 >= 0) s -= t[size_t(y - r - 1) * W + x];
                if (y >= 0 && y < H) v[size_t(y) * W + x] = s / float(2 * r + 1);
            }
        }
    };
    hgt = m;
    blur(hgt, 3);
    blur(hgt, 3);
    // The shadow: the coverage moved down and right and blurred.
    std::vector<float> shadow(size_t(W) * H, 0.f), rim(size_t(W) * H, 0.f);
    const int off = int(2.5 * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x >= off && y >= off) shadow[size_t(y) * W + x] = m[size_t(y - off) * W + x - off];
    blur(shadow, 6);
    rim = m;
    blur(rim, 4);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const int sx = x * 4 + i, sy = y * 4 + j;
                    const size_t k = size_t(sy) * W + sx;
                    Rgba c = img.at(x, y);
                    c = Mix(c, Col(0, 0, 0), 0.75 * shadow[k]);
                    // The dark edge: wherever the letters are near but not here.
                    if (m[k] < 0.5f) c = Mix(c, RampColour(kGold, 0.03), Smooth(0.02, 0.12, rim[k]));
                    if (m[k] > 0.5f) {
                        const double gx = sx > 0 && sx + 1 < W ? hgt[k + 1] - hgt[k - 1] : 0;
                        const double gy = sy > 0 && sy + 1 < H ? hgt[k + W] - hgt[k - W] : 0;
                        Surface s;
                        s.n = Norm({-gx * 3.2, gy * 3.2, 1});
                        s.toEye = {0, 0, 1};
                        s.mat = kMatGold;
                        s.inside = false;
                        // Gilt brighter at the top of the line, deeper below.
                        const double fall = 1.08 - 0.3 * Smooth(baseline - 38 * size, baseline, y + j / 4.0);
                        c = ShadeMaterial(kMatGold, s, fall);
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            img.at(x, y) = Col(float(r / 16), float(g / 16), float(b / 16));
        }
}
}  // namespace stage
