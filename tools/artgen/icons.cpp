// The console's icons, its emblem and the pointer.
//
// An icon is a cream key with a bevel and one symbol: a tick for OK, arrows for back and
// on, a question mark for help and an exclamation mark for the answer. Pressed, the key
// sinks: the bevel turns round, the face darkens and the symbol moves down and right.
#include <algorithm>
#include <cmath>

#include "board_art.h"
#include "draw.h"

namespace board_art {
namespace {

Rgba Rgb(const Palette& pal, int i) {
    const auto c = pal.Rgb8(i);
    return Col(float(c[0]), float(c[1]), float(c[2]));
}

// A symbol drawn by `shape` on a canvas the size of the icon, shaded from the light top of
// its ramp to the dark bottom, with a crisp dark rim.
template <typename Shape>
Pic Symbol(int w, int h, int ramp, double dx, double dy, Shape shape) {
    const Palette pal = BoardPalette();
    Canvas c(w, h, 4);
    const Rgba top = Rgb(pal, ramp + 3), bottom = Rgb(pal, ramp + 1);
    const Canvas::Shade shade = [&](double, double y) { return Mix(top, bottom, (y - 4) / (h - 8)); };
    shape(c, shade, dx, dy);
    Pic p = Quantize(c.Resolve(), w, h, pal, Range(ramp, 4), 0.5);
    RimPic(p, int16_t(kInk));
    return p;
}

void Tick(Canvas& c, const Canvas::Shade& s, double cx, double cy) {
    const std::vector<Pt> tick{{cx - 10, cy - 1}, {cx - 6, cy - 4.5}, {cx - 2.5, cy + 0.5}, {cx + 7, cy - 9},
                               {cx + 10.5, cy - 5.5}, {cx - 2.5, cy + 8}};
    c.Polygon(tick, s);
}

void Arrow(Canvas& c, const Canvas::Shade& s, double cx, double cy, int dir) {
    // Pointing left when dir is -1, right when +1.
    auto X = [&](double u) { return cx - dir * u; };
    const std::vector<Pt> arrow{{X(-8.5), cy}, {X(-0.5), cy - 8}, {X(-0.5), cy - 3.5}, {X(8.5), cy - 3.5},
                                {X(8.5), cy + 3.5}, {X(-0.5), cy + 3.5}, {X(-0.5), cy + 8}};
    c.Polygon(arrow, s);
}

void Question(Canvas& c, const Canvas::Shade& s, double cx, double cy) {
    // A hook: the upper arc of a ring, then a stem down the middle, then the dot.
    const double rx = cx, ry = cy - 4.6, ro = 5.4, ri = 2.4;
    c.Region(
        [&](double x, double y) {
            const double d = std::hypot(x - rx, y - ry);
            if (d < ri || d > ro) return false;
            const double a = std::atan2(y - ry, x - rx);  // 0 to the right, positive downwards
            return a < 1.0 && a > -2.95;
        },
        s);
    c.Polygon({{cx - 1.5, cy - 1.6}, {cx + 2.3, cy - 2.8}, {cx + 1.6, cy + 1.0}, {cx - 1.6, cy + 1.0}}, s);
    c.Ellipse(cx, cy + 6.5, 2.45, 2.45, s);
}

void Exclaim(Canvas& c, const Canvas::Shade& s, double cx, double cy) {
    c.Polygon({{cx - 2.6, cy - 9.2}, {cx + 2.6, cy - 9.2}, {cx + 1.5, cy + 1.0}, {cx - 1.5, cy + 1.0}}, s);
    c.Ellipse(cx, cy + 6.5, 2.45, 2.45, s);
}

}  // namespace

Pic IconPicture(int k, bool pressed) {
    const IconBox& b = kIcons[size_t(k)];
    const int w = b.x2 - b.x1 + 1, h = b.y2 - b.y1 + 1;
    Pic p(w, h);
    // The key: a dark rim with its corners cut, a bevel and a face that darkens downwards.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool cornerX = x == 0 || x == w - 1, cornerY = y == 0 || y == h - 1;
            if (cornerX && cornerY) continue;
            int16_t v;
            if (cornerX || cornerY) {
                v = kInk;
            } else if (!pressed) {
                if (y == 1 || x == 1) v = kCream + 5;
                else if (y == h - 2 || x == w - 2) v = kCream + 1;
                else if (y == h - 3 || x == w - 3) v = kCream + 2;
                else v = int16_t(y < h / 2 ? kCream + 4 : kCream + 3);
            } else {
                if (y == 1 || x == 1) v = kInk + 2;
                else if (y == 2 || x == 2) v = kCream + 1;
                else v = int16_t(y < h / 2 ? kCream + 3 : kCream + 2);
            }
            p.at(x, y) = v;
        }
    const double d = pressed ? 1 : 0;
    const double cx = w / 2.0 + d, cy = h / 2.0 + d;
    Pic sym;
    switch (k) {
    case 0: sym = Symbol(w, h, kGreen, cx, cy, [](Canvas& c, auto& s, double x, double y) { Tick(c, s, x, y); }); break;
    case 1:
        sym = Symbol(w, h, kArrowInk, cx, cy, [](Canvas& c, auto& s, double x, double y) { Arrow(c, s, x, y, -1); });
        break;
    case 2:
        sym = Symbol(w, h, kArrowInk, cx, cy, [](Canvas& c, auto& s, double x, double y) { Arrow(c, s, x, y, 1); });
        break;
    case 3:
        sym = Symbol(w, h, kBlue, cx, cy, [](Canvas& c, auto& s, double x, double y) { Question(c, s, x, y); });
        break;
    default:
        sym = Symbol(w, h, kRed, cx, cy, [](Canvas& c, auto& s, double x, double y) { Exclaim(c, s, x, y); });
        break;
    }
    p.Blit(sym, 0, 0);
    return p;
}

Pic Emblem() {
    // A gilt oval on dark wood with the school's pawn standing in it, cast in gilt.
    const int w = 44, h = 26;
    const double cx = w / 2.0, cy = h / 2.0, rx = 21.5, ry = 12.6;
    Pic p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double r = std::hypot(u, v);
            if (r > 1) continue;
            if (r > 0.86) {
                // The rim is lit on its upper left and shadowed on its lower right.
                const double lit = -(u * 0.6 + v * 0.8) / r;
                p.at(x, y) = int16_t(kGilt + (lit > 0.45 ? 5 : lit > -0.1 ? 4 : lit > -0.6 ? 3 : 2));
            } else if (r > 0.80) {
                p.at(x, y) = kFrame;
            } else {
                p.at(x, y) = int16_t(kFrame + (v < -0.3 ? 1 : 2));
            }
        }
    Pic pawn = PieceIn(13, kGilt, 6, kFrame);
    p.Blit(pawn, int(cx) - 12, int(cy) - 14);
    return p;
}

Pic Pointer(int face, int rim) {
    // A plus with its middle on the centre pixel, light inside a dark rim.
    Pic p(9, 9);
    for (int i = 0; i < 9; ++i) {
        for (int j = 3; j <= 5; ++j) {
            p.at(j, i) = int16_t(rim);
            p.at(i, j) = int16_t(rim);
        }
    }
    for (int i = 1; i < 8; ++i) {
        p.at(4, i) = int16_t(face);
        p.at(i, 4) = int16_t(face);
    }
    return p;
}

}  // namespace board_art
