// Drawing in true colour at a multiple of the final size, then down to palette indexes.
// Shapes are filled on the fine grid; Resolve() averages each block (anti-aliasing), and
// Quantize() maps every pixel to the nearest entry among the indexes a material may use.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "sprite_set.h"

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0..255, a 0..1
};

struct Pt {
    double x, y;
};

struct Canvas {
    int w, h, ss;                // final size and the fine grid's factor
    std::vector<Rgba> px;        // (w * ss) x (h * ss)
    Canvas(int w_, int h_, int ss_ = 4) : w(w_), h(h_), ss(ss_), px(size_t(w_ * ss_) * (h_ * ss_)) {}
    int W() const { return w * ss; }
    int H() const { return h * ss; }
    Rgba& at(int x, int y) { return px[size_t(y) * W() + x]; }

    // Coordinates are in final pixels (fractions allowed). The colour function gets the
    // point in final pixels and gives the colour there.
    using Shade = std::function<Rgba(double x, double y)>;
    void Polygon(const std::vector<Pt>& pts, const Shade& shade);
    void Polygon(const std::vector<Pt>& pts, Rgba c);
    void Ellipse(double cx, double cy, double rx, double ry, const Shade& shade);
    void Ellipse(double cx, double cy, double rx, double ry, Rgba c);
    void Rect(double x1, double y1, double x2, double y2, const Shade& shade);
    void Rect(double x1, double y1, double x2, double y2, Rgba c);
    void Line(Pt a, Pt b, double width, Rgba c);
    // Any region given by a test of the point (in final pixels).
    void Region(const std::function<bool(double, double)>& inside, const Shade& shade);
    // A dark rim of the given width around everything drawn so far.
    void Outline(double width, Rgba c);

    // The final picture: each pixel the average of its block; alpha is coverage.
    std::vector<Rgba> Resolve() const;
};

// Points of a cubic Bezier curve (for outlines).
void Bezier(std::vector<Pt>& out, Pt a, Pt b, Pt c, Pt d, int steps = 16);

// Maps a resolved picture to palette indexes. Pixels with coverage below `alphaCut` are
// transparent; others are blended over `under` (when given) and matched to the nearest of
// `allowed` indexes.
Pic Quantize(const std::vector<Rgba>& img, int w, int h, const Palette& pal, const std::vector<int>& allowed,
             double alphaCut = 0.5);
// Nearest allowed index to a colour.
int Nearest(const Palette& pal, const std::vector<int>& allowed, Rgba c);
// Index lists first..first+n-1.
std::vector<int> Range(int first, int n);
std::vector<int> Join(std::initializer_list<std::vector<int>> parts);

inline Rgba Col(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
Rgba Mix(Rgba a, Rgba b, double t);

// Smooth value noise in 0..1: the same point and seed always give the same value.
double ValueNoise(double x, double y, uint32_t seed);
// Wood: light and dark growth rings with grain along x, 0..1. `scale` stretches the rings.
double WoodGrain(double x, double y, uint32_t seed, double scale = 1.0);
// A one-pixel rim of the colour on every transparent pixel that touches an opaque one
// side by side (not corner to corner).
void RimPic(Pic& pic, int16_t colour);
