/*
 * Builds one shared palette out of material colour ramps and turns true-colour renders into
 * pictures that use it. ShadeMaterial reduces a lit sample to one brightness and reads the colour
 * at that point of the material's ramp. The renders can then be outlined by Rim and blended onto a
 * background by Compose. ToPic and Over finish the path by sending pixels through Match, which
 * dithers by screen position and looks up the nearest ramp entry. The palette, the ramps and
 * Match's cache are statics built on first use and shared between threads.
 */
#include "stage.h"

#include "board_art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace stage {
namespace {
using Stops = std::vector<std::array<int, 3>>;

Rgba StopsAt(const Stops& s, double t) {
    t = std::clamp(t, 0.0, 1.0) * double(s.size() - 1);
    const size_t i = std::min(size_t(t), s.size() - 2);
    const double u = t - double(i);
    auto lerp = [&](int k) { return float(s[i][size_t(k)] + (s[i + 1][size_t(k)] - s[i][size_t(k)]) * u); };
    return Col(lerp(0), lerp(1), lerp(2));
}

struct RampDef {
    RampAt at;
    Stops stops;
};

const std::vector<RampDef>& Ramps() {
    static const std::vector<RampDef> r = {
        {kNight, {{2, 3, 9}, {8, 13, 34}, {20, 34, 76}, {44, 72, 128}, {96, 134, 186}}},
        {kIvory, {{26, 16, 10}, {86, 58, 38}, {160, 124, 86}, {222, 200, 158}, {246, 236, 208}, {255, 255, 246}}},
        {kStone, {{14, 14, 20}, {56, 58, 72}, {120, 124, 140}, {200, 204, 218}}},
        {kMaple, {{92, 60, 30}, {176, 136, 84}, {228, 198, 142}, {255, 242, 210}}},
        {kWalnut, {{26, 13, 6}, {74, 42, 20}, {128, 80, 42}, {196, 146, 96}}},
        {kFrame, {{20, 6, 4}, {70, 24, 12}, {136, 60, 30}, {216, 146, 96}}},
        {kGold, {{28, 16, 4}, {104, 64, 14}, {192, 140, 44}, {240, 204, 104}, {255, 248, 214}}},
        {kEbony, {{3, 3, 5}, {20, 20, 27}, {58, 58, 72}, {130, 130, 152}, {222, 222, 238}}},
        {kFelt, {{28, 3, 5}, {100, 12, 18}, {180, 36, 36}, {240, 120, 96}}},
    };
    return r;
}

// Ramps are told apart by their first entry alone, so no two may start at the same number. An
// unknown ramp falls back to the first in the table, kNight.
const RampDef& DefOf(RampAt a) {
    for (const RampDef& d : Ramps())
        if (d.at.first == a.first) return d;
    return Ramps().front();
}

Palette Build() {
    Palette p;
    p.Set8(0, 0, 0, 0);
    p.Set8(1, 250, 242, 220);   // credits ink
    p.Set8(2, 214, 178, 110);
    for (const RampDef& d : Ramps())
        for (int k = 0; k < d.at.n; ++k) {
            // Dividing by n - 1 puts the first and last stops exactly on the ramp's end entries.
            // For kStone's 11 entries, k = 5 gives t = 0.5, halfway between its second and third
            // stops: {88, 91, 106}.
            const Rgba c = StopsAt(d.stops, d.at.n == 1 ? 0 : double(k) / (d.at.n - 1));
            p.Set8(d.at.first + k, int(std::lround(c.r)), int(std::lround(c.g)), int(std::lround(c.b)));
        }
    // The pop-ups (the quit question over the intro or a presentation) as on the board screen.
    const Palette board = board_art::BoardPalette();
    // These four numbers lie in the gap between kStone, which ends at 101, and kMaple, which
    // starts at 106. A longer stone ramp would run into them.
    for (int i = 102; i <= 105; ++i) {
        p.Set(i, board.c[size_t(i) * 3], board.c[size_t(i) * 3 + 1], board.c[size_t(i) * 3 + 2]);
    }
    // Titles: pale gold.
    p.Set8(150, 255, 236, 170);
    p.Set8(151, 255, 236, 170);
    p.Set8(152, 222, 186, 104);
    p.Set8(255, 0, 0, 0);
    return p;
}

struct Finish {
    double ambient, diffuse, gloss, shininess, rim;
};
Finish FinishOf(int m) {
    switch (m) {
        case kMatGold: return {0.10, 0.72, 0.55, 22, 0.10};
        case kMatEbony: return {0.08, 0.55, 0.70, 50, 0.18};
        case kMatStone: return {0.12, 0.70, 0.30, 30, 0.05};
        case kMatMaple:
        case kMatWalnut: return {0.16, 0.72, 0.18, 18, 0.0};
        case kMatFrame: return {0.12, 0.72, 0.35, 26, 0.05};
        case kMatFelt: return {0.12, 0.75, 0.15, 10, 0.05};
        default: return {0.11, 0.74, 0.40, 36, 0.12};
    }
}
RampAt RampOf(int m) {
    switch (m) {
        case kMatGold: return kGold;
        case kMatEbony: return kEbony;
        case kMatStone: return kStone;
        case kMatMaple: return kMaple;
        case kMatWalnut: return kWalnut;
        case kMatFrame: return kFrame;
        case kMatFelt: return kFelt;
        default: return kIvory;
    }
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
}  // namespace

const Palette& Pal() {
    static const Palette p = Build();
    return p;
}

const std::vector<int>& PictureEntries() {
    // The entries for text, titles and pop-ups are left out, so Nearest cannot pick them for a
    // picture even when their colour is closer.
    static const std::vector<int> e = [] {
        std::vector<int> v{0};
        for (const RampDef& d : Ramps())
            for (int k = 0; k < d.at.n; ++k) v.push_back(d.at.first + k);
        return v;
    }();
    return e;
}

Rgba RampColour(RampAt ramp, double t) { return StopsAt(DefOf(ramp).stops, t); }

Rgba ShadeMaterial(int material, const Surface& s, double bright) {
    const RampAt ramp = RampOf(material);
    if (s.inside) return RampColour(ramp, 0.02);
    const Finish f = FinishOf(material);
    const Lit l = Light(s, f.shininess);
    // Grows towards the silhouette: zero where the surface faces the eye, the full f.rim where it
    // is edge-on.
    const double rim = f.rim * std::pow(1 - std::max(0.0, Dot(s.n, s.toEye)), 3);
    // Only ambient and diffuse follow bright; highlight and rim keep their strength in shadow.
    // Ivory with diffuse 1, bright 1 and no highlight or rim gives 0.85 * 0.86 = 0.731. The sum
    // may pass 1, where StopsAt holds it at the lightest stop.
    const double t = (f.ambient + f.diffuse * l.diffuse) * bright * 0.86 + f.gloss * l.specular + rim;
    return RampColour(ramp, t);
}

int Match(Rgba c, int x, int y) {
    // Shared by the threads that draw frames side by side: two that look up the same new
    // colour both find the same entry.
    static std::vector<std::atomic<int16_t>> cache = [] {
        // One slot for each colour of 6 bits a channel, with -1 for not looked up yet. The entry
        // depends on the key alone, so relaxed order is enough. It also means the palette and
        // PictureEntries must not change once a lookup has been made.
        std::vector<std::atomic<int16_t>> v(size_t(64 * 64 * 64));
        for (auto& e : v) e.store(-1, std::memory_order_relaxed);
        return v;
    }();
    // Shifts the colour by about -1.64 to +1.64 before rounding to steps of 255 / 63, about 4. A
    // red of 100 becomes 24 at the lowest Bayer cell and 25 at the highest.
    const double d = (kBayer[y & 3][x & 3] - 7.5) / 16.0 * 3.5;
    auto six = [&](float v) { return std::clamp(int(std::lround((v + d) * 63.0 / 255.0)), 0, 63); };
    const int key = six(c.r) << 12 | six(c.g) << 6 | six(c.b);
    std::atomic<int16_t>& e = cache[size_t(key)];
    int16_t v = e.load(std::memory_order_relaxed);
    if (v < 0) {
        const Rgba q =
            Col(float((key >> 12) * 255 / 63.0), float((key >> 6 & 63) * 255 / 63.0), float((key & 63) * 255 / 63.0));
        v = int16_t(Nearest(Pal(), PictureEntries(), q));
        e.store(v, std::memory_order_relaxed);
    }
    return v;
}

Pic ToPic(const Image& img, int ox, int oy) {
    Pic p(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) p.at(x, y) = int16_t(Match(img.at(x, y), x + ox, y + oy));
    return p;
}

Pic Over(const std::vector<Rgba>& r, int w, int h, int ox, int oy, const Image& under, double threshold) {
    Pic p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& c = r[size_t(y) * w + x];
            if (c.a <= threshold) continue;
            const int sx = x + ox, sy = y + oy;
            // Without a background pixel there is nothing to blend with, so the part of a sprite
            // that is off the screen stays as the new Pic left it.
            if (sx < 0 || sy < 0 || sx >= under.w || sy >= under.h) continue;
            Rgba m = Mix(under.at(sx, sy), c, c.a);
            p.at(x, y) = int16_t(Match(m, sx, sy));
        }
    return p;
}

void Compose(Image& dst, const std::vector<Rgba>& r, int w, int h, int ox, int oy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& c = r[size_t(y) * w + x];
            const int sx = x + ox, sy = y + oy;
            if (c.a <= 0 || sx < 0 || sy < 0 || sx >= dst.w || sy >= dst.h) continue;
            Rgba m = Mix(dst.at(sx, sy), c, c.a);
            m.a = 1;
            dst.at(sx, sy) = m;
        }
}

void ParallelFor(int n, const std::function<void(int)>& f) {
    // hardware_concurrency may return 0, hence the floor of one thread.
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(cores, n); ++t)
        pool.emplace_back([&] {
            // Each thread takes the next free index, so slow items don't hold up the rest. An
            // exception must not leave f, as it would end the program.
            for (int i; (i = next.fetch_add(1)) < n;) f(i);
        });
    for (std::thread& t : pool) t.join();
}

void Rim(std::vector<Rgba>& r, int w, int h, Rgba colour, double strength) {
    // Coverage is read from r and written to a copy; in place, a new rim would count as coverage
    // and spread across the picture.
    std::vector<Rgba> out = r;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& c = r[size_t(y) * w + x];
            if (c.a >= 0.999f) continue;
            float near = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    const int xx = x + i, yy = y + j;
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    near = std::max(near, r[size_t(yy) * w + xx].a * ((i && j) ? 0.7f : 1.0f));
                }
            // The pixel itself is among the nine tested, so near is never below c.a. At strength
            // 0.6 an empty pixel gets 0.6 beside an opaque one and 0.42 when they touch only at a
            // corner.
            const float ra = float(std::clamp((near - c.a) * strength, 0.0, 1.0));
            if (ra <= 0) continue;
            // The piece over its rim.
            const float a = c.a + ra * (1 - c.a);
            Rgba o;
            o.r = (c.r * c.a + colour.r * ra * (1 - c.a)) / a;
            o.g = (c.g * c.a + colour.g * ra * (1 - c.a)) / a;
            o.b = (c.b * c.a + colour.b * ra * (1 - c.a)) / a;
            o.a = a;
            out[size_t(y) * w + x] = o;
        }
    r = std::move(out);
}
}  // namespace stage
