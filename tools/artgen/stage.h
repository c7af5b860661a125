// The stage: the palette and materials shared by the title, the intro frames, the
// presentation screens, the turning board and pieces, and the credits.
//
// Entries the program uses by number: 0 black (fills, text background); 1, 2 the credits'
// ink (glyph values on colour 0); 102..104 and 105 the pop-up frame, text and inside, as
// on the board screen; 151, 152 the presentation titles (colour 150 plus the glyph value);
// 255 the start-up fill. Everything else is ramps of the stage's materials.
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "draw.h"
#include "render3d.h"
#include "sprite_set.h"

namespace stage {
// First entry and length of each material's ramp, dark to light.
struct RampAt {
    int first, n;
};
constexpr RampAt kNight{3, 40};     // the backdrop's blues
constexpr RampAt kIvory{43, 48};    // the pieces
constexpr RampAt kStone{91, 11};    // plinths
constexpr RampAt kMaple{106, 14};   // light squares
constexpr RampAt kWalnut{120, 14};  // dark squares
constexpr RampAt kFrame{134, 16};   // board frame
constexpr RampAt kGold{153, 32};    // title letters, medallions, tassel
constexpr RampAt kEbony{185, 24};   // the mortarboard, dark pieces
constexpr RampAt kFelt{209, 20};    // the red of the tassel's cord and emblems

// 0 below a, 1 above b, a smooth step between.
inline double Smooth(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Material numbers for the renderer.
enum Material { kMatIvory = 1, kMatGold, kMatStone, kMatMaple, kMatWalnut, kMatFrame, kMatEbony, kMatFelt };

const Palette& Pal();
// Every entry a picture may use (the ramps, black).
const std::vector<int>& PictureEntries();

// The colour of a ramp at t in 0..1 (continuous, between its entries' stops).
Rgba RampColour(RampAt ramp, double t);

// Colour of a lit sample of a material: ambient, diffuse and highlight folded into the
// material's ramp.
Rgba ShadeMaterial(int material, const Surface& s, double bright = 1.0);

// A true-colour screen picture (alpha ignored) mapped to the palette with a fine ordered
// dither, so smooth gradients stay smooth.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Image() = default;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_, Col(0, 0, 0)) {}
    Rgba& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[size_t(y) * w + x]; }
};
// Index of the colour at screen pixel (x, y), dithered by the screen position.
int Match(Rgba c, int x, int y);
// The whole image as an opaque picture; (ox, oy) is its screen position (for the dither).
Pic ToPic(const Image& img, int ox, int oy);
// Pixels with coverage over a threshold, laid over the screen picture beneath them: an
// anti-aliased sprite that fits the background it is always drawn on. (ox, oy) is where
// the render's top-left corner sits on screen; `under` is the whole screen.
Pic Over(const std::vector<Rgba>& render, int w, int h, int ox, int oy, const Image& under, double threshold = 0.02);
// Lays a render onto an image (alpha blending), at (ox, oy).
void Compose(Image& dst, const std::vector<Rgba>& render, int w, int h, int ox, int oy);
// Runs f(0..n-1) on all cores; f must only touch its own results.
void ParallelFor(int n, const std::function<void(int)>& f);
// A thin dark rim around a render's coverage (the board pieces' outline), added to it.
void Rim(std::vector<Rgba>& render, int w, int h, Rgba colour, double strength);

// The intro's pawn in a graduate's cap, in the pawn's own units (its cap tops out at 57.7).
Mesh Graduate();
}  // namespace stage
