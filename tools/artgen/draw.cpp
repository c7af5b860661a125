/*
 * Paints shapes on an oversampled canvas and turns the result into palette pictures. Shapes take
 * coordinates in final pixels, test the centres of the ss x ss samples in each pixel, and blend
 * their colour over what is there, so later shapes cover earlier ones. Resolve averages the
 * samples down to one colour and coverage per pixel, and Quantize maps those to palette entries.
 * The noise functions supply repeatable texture for shading, and RimPic works afterwards on the
 * finished indexed picture.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

Rgba Mix(Rgba a, Rgba b, double t) {
    const float u = float(std::clamp(t, 0.0, 1.0));
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

namespace {
// Blends s over d with colours not premultiplied by alpha, hence the division by the combined
// alpha. Half-opaque white over opaque black gives alpha 1 and 127.5 per channel. When both are
// fully transparent there is nothing to divide by, so d is cleared.
void Over(Rgba& d, Rgba s) {
    const float a = s.a + d.a * (1 - s.a);
    if (a <= 0) {
        d = {};
        return;
    }
    d.r = (s.r * s.a + d.r * d.a * (1 - s.a)) / a;
    d.g = (s.g * s.a + d.g * d.a * (1 - s.a)) / a;
    d.b = (s.b * s.a + d.b * d.a * (1 - s.a)) / a;
    d.a = a;
}
}  // namespace

// Tests every sample of the canvas, as an arbitrary predicate offers no bounds to narrow the loop.
// With ss = 4 the first sample lies at 0.125.
void Canvas::Region(const std::function<bool(double, double)>& inside, const Shade& shade) {
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            const double fx = (x + 0.5) / ss, fy = (y + 0.5) / ss;
            if (inside(fx, fy)) Over(at(x, y), shade(fx, fy));
        }
}

// Scanline fill by the even-odd rule: crossings are sorted and filled in pairs, so an area the
// outline covers twice becomes a hole. The last point joins the first by itself.
void Canvas::Polygon(const std::vector<Pt>& pts, const Shade& shade) {
    if (pts.size() < 3) return;
    double minY = 1e9, maxY = -1e9;
    for (const Pt& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const int y0 = std::max(0, int(std::floor(minY * ss))), y1 = std::min(H() - 1, int(std::ceil(maxY * ss)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        const double fy = (y + 0.5) / ss;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            // Each edge includes its upper end but not its lower one, so a vertex between two
            // descending edges counts once and crossings stay paired. Horizontal edges never pass,
            // which also keeps the division below from hitting zero.
            if ((a.y <= fy && b.y > fy) || (b.y <= fy && a.y > fy))
                xs.push_back(a.x + (fy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Picks the samples whose centres lie within the span. With ss = 4, a span from 1.0 to
            // 2.0 gives samples 4 to 7, exactly one pixel's worth.
            const int xa = std::max(0, int(std::ceil(xs[k] * ss - 0.5))),
                      xb = std::min(W() - 1, int(std::floor(xs[k + 1] * ss - 0.5)));
            for (int x = xa; x <= xb; ++x) Over(at(x, y), shade((x + 0.5) / ss, fy));
        }
    }
}

void Canvas::Polygon(const std::vector<Pt>& pts, Rgba c) {
    Polygon(pts, [c](double, double) { return c; });
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Shade& shade) {
    // The extra sample on each side makes up for int() truncating; the test inside decides the
    // real edge.
    const int y0 = std::max(0, int((cy - ry) * ss) - 1), y1 = std::min(H() - 1, int((cy + ry) * ss) + 1);
    const int x0 = std::max(0, int((cx - rx) * ss) - 1), x1 = std::min(W() - 1, int((cx + rx) * ss) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double fx = (x + 0.5) / ss, fy = (y + 0.5) / ss;
            const double u = (fx - cx) / rx, v = (fy - cy) / ry;
            if (u * u + v * v <= 1) Over(at(x, y), shade(fx, fy));
        }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgba c) {
    Ellipse(cx, cy, rx, ry, [c](double, double) { return c; });
}

void Canvas::Rect(double x1, double y1, double x2, double y2, const Shade& shade) {
    Polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, shade);
}

void Canvas::Rect(double x1, double y1, double x2, double y2, Rgba c) {
    Rect(x1, y1, x2, y2, [c](double, double) { return c; });
}

void Canvas::Line(Pt a, Pt b, double width, Rgba c) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A line without length has no direction to build a normal from, so it becomes a dot of the
    // line's width.
    if (len <= 0) {
        Ellipse(a.x, a.y, width / 2, width / 2, c);
        return;
    }
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

// Adds a rim around everything painted so far, so it must follow the shapes it should surround.
// Samples at least half opaque count as painted; the rim reaches r samples out in a circle, 4 for
// a width of 1 at ss = 4.
void Canvas::Outline(double width, Rgba c) {
    const int r = std::max(1, int(std::lround(width * ss)));
    std::vector<float> cover(px.size());
    for (size_t i = 0; i < px.size(); ++i) cover[i] = px[i].a;
    // Results go to a copy, so fresh rim samples are not taken for painted ones and the rim cannot
    // spread.
    std::vector<Rgba> out = px;
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            if (cover[size_t(y) * W() + x] >= 0.5f) continue;
            bool near = false;
            for (int j = -r; j <= r && !near; ++j)
                for (int i = -r; i <= r && !near; ++i) {
                    if (i * i + j * j > r * r) continue;
                    const int xx = x + i, yy = y + j;
                    if (xx >= 0 && yy >= 0 && xx < W() && yy < H() && cover[size_t(yy) * W() + xx] >= 0.5f) near = true;
                }
            if (near) {
                // The rim goes underneath, so faint paint already at this sample stays on top of
                // it.
                Rgba d = c;
                Over(d, px[size_t(y) * W() + x]);
                out[size_t(y) * W() + x] = d;
            }
        }
    px = std::move(out);
}

// Colours are weighted by alpha, so empty samples lower the coverage without tinting the edge.
// With 4 of 16 samples opaque white, the pixel gets alpha 0.25 and still 255 per channel.
std::vector<Rgba> Canvas::Resolve() const {
    std::vector<Rgba> out(size_t(w) * h);
    const float n = float(ss * ss);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const Rgba& p = px[size_t(y * ss + j) * W() + x * ss + i];
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            Rgba& o = out[size_t(y) * w + x];
            o.a = a / n;
            if (a > 0) {
                o.r = r / a;
                o.g = g / a;
                o.b = b / a;
            }
        }
    return out;
}

// Appends the points after a, ending on d; the caller adds the start itself, and chained curves
// don't repeat their joints.
void Bezier(std::vector<Pt>& out, Pt a, Pt b, Pt c, Pt d, int steps) {
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        out.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                       u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
    }
}

// On a tie the entry listed first wins, and an empty list gives 0. Alpha plays no part.
int Nearest(const Palette& pal, const std::vector<int>& allowed, Rgba c) {
    int best = allowed.empty() ? 0 : allowed[0];
    double bestD = 1e18;
    for (int i : allowed) {
        const auto p = pal.Rgb8(i);
        // Weighted distance: the eye cares most for green, least for blue.
        const double dr = p[0] - c.r, dg = p[1] - c.g, db = p[2] - c.b;
        const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

Pic Quantize(const std::vector<Rgba>& img, int w, int h, const Palette& pal, const std::vector<int>& allowed,
             double alphaCut) {
    Pic p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& c = img[size_t(y) * w + x];
            // Coverage only decides whether a pixel is painted; an edge pixel takes its full
            // colour, not a blend with a background.
            if (c.a >= alphaCut) p.at(x, y) = int16_t(Nearest(pal, allowed, c));
        }
    return p;
}

std::vector<int> Range(int first, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(first + i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

namespace {
// Hashes a grid point to a fixed value from 0 to 1. The arithmetic is unsigned so that it wraps
// predictably, negative coordinates included.
double Lattice(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}
}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
    // floor rather than a cast keeps fx and fy within 0 to 1 for negative coordinates too.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // Smoothed weights flatten out at the grid points, so cell borders show no crease; 0.25
    // becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
    const double c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double WoodGrain(double x, double y, uint32_t seed, double scale) {
    // Rings: bands across y, bent by slow noise; fibres: fine streaks along x.
    const double bend = 3.0 * ValueNoise(x / (14 * scale), y / (6 * scale), seed);
    // At scale 1 and without the bend, a ring repeats about every 4.8 pixels in y.
    const double rings = 0.5 + 0.5 * std::sin((y / scale + bend * 2.2) * 1.3);
    // Noise stretched along x and squeezed in y gives the streaks. Their y frequency ignores
    // scale, so fibres stay equally fine on larger grain.
    const double fibre = ValueNoise(x / (9 * scale), y * 1.7, seed + 7);
    return std::clamp(0.55 * rings + 0.45 * fibre, 0.0, 1.0);
}

// Colours the transparent pixels that touch a painted one by a side, not by a corner. It reads
// from a copy so the rim stays one pixel wide, and paint at the picture's border gets no rim
// beyond it.
void RimPic(Pic& pic, int16_t colour) {
    const Pic src = pic;
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x)
            if (src.get(x, y) < 0 && (src.get(x - 1, y) >= 0 || src.get(x + 1, y) >= 0 || src.get(x, y - 1) >= 0 ||
                                      src.get(x, y + 1) >= 0))
                pic.at(x, y) = colour;
}
