// The program's icon for the desktop: the intro's graduate pawn on a tile of the intro's night,
// rendered afresh at every size of the hicolor theme. From 48 pixels up the pawn is lit and
// anti-aliased at its own size; the small sizes (16 to 32) are a flat picture drawn for the
// pixel grid: a crisp ivory silhouette with a dark outline, a plain cap and a one-pixel tassel,
// which a shrunk large picture would blur. PNGs with a transparent outside.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/png.h"
#include "sets.h"
#include "stage.h"

namespace stage {
namespace {
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Coverage of the rounded tile at the pixel's centre, anti-aliased over one pixel.
double TileCover(double x, double y, int n) {
    const double r = 0.2 * n, half = n / 2.0;
    const double dx = std::max(0.0, std::abs(x - half) - (half - r)),
                 dy = std::max(0.0, std::abs(y - half) - (half - r));
    const double d = std::hypot(dx, dy) - r;  // negative inside
    return std::clamp(0.5 - d, 0.0, 1.0);
}

// The night of the intro, a glow behind the pawn and a strip of board at its feet.
Rgba TileColour(double x, double y, int n) {
    const double u = x / n, v = y / n;
    const double glow = std::max(0.0, 1 - std::hypot((u - 0.5) / 0.55, (v - 0.45) / 0.6));
    Rgba c = RampColour(kNight, 0.12 + 0.5 * glow);
    if (v > 0.8) {
        const bool dark = int(std::floor(u * 4)) % 2 == 1;
        c = RampColour(dark ? kWalnut : kMaple, dark ? 0.45 : 0.6);
    }
    return c;
}

// An n-pixel PNG of the colour and cover pixel(x, y, colour, cover) gives each pixel.
template <class Pixel>
bool WriteIconPng(const std::string& path, int n, Pixel&& pixel) {
    std::vector<uint8_t> rgba(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Rgba c;
            double a = 0;
            pixel(x, y, c, a);
            uint8_t* o = &rgba[(size_t(y) * n + x) * 4];
            o[0] = uint8_t(std::clamp(c.r, 0.f, 255.f) + 0.5f);
            o[1] = uint8_t(std::clamp(c.g, 0.f, 255.f) + 0.5f);
            o[2] = uint8_t(std::clamp(c.b, 0.f, 255.f) + 0.5f);
            o[3] = uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255));
        }
    return WritePngRgba(path, n, n, rgba);
}

// The small pictures as a grid of letters: K the cap's lit edge, k the cap, w i v the ivory
// lit, half lit and in shade, o the dark outline, g G the tassel and its knob, '.' the tile.

// At 16 pixels every pixel is placed by hand.
constexpr std::array<std::string_view, 16> kPawn16{
    "................", "................", "..KKKKKKKKKKKK..", "..kkkkkkkkkkkk..",
    "......kkkk...g..", ".....owwwio..g..", "....owwwwiio.g..", "....owwwwiio.G..",
    ".....owwwio.....", "...owwwwwwiio...", ".....owwiio.....", "....owwwwiio....",
    "...owwwwwiivo...", "..owwwwwwwiivo..", "..oooooooooooo..", "................",
};

// From 22 to 32 pixels: the pawn's profile, a half width (in parts of the size) at each height
// v from the top, each row whole pixels wide and symmetric about the middle.
struct Row {
    char part;  // K, k or w ('.' none)
    double halfWidth;
};
Row SmallPawnAt(double v) {
    if (v < 0.09) return {'.', 0};
    if (v < 0.125) return {'K', 0.40};
    if (v < 0.18) return {'k', 0.40};
    if (v < 0.22) return {'k', 0.11};
    if (v < 0.47) {
        const double dv = (v - 0.345) / 0.14;  // the head, a ball under the cap
        return {'w', 0.20 * std::sqrt(std::max(0.0, 1 - dv * dv)) + 0.01};
    }
    if (v < 0.52) return {'w', 0.23};  // the collar
    if (v < 0.57) return {'w', 0.09};  // the neck
    if (v < 0.79) return {'w', 0.11 + 0.17 * std::pow((v - 0.57) / 0.22, 1.6)};  // the body flares
    if (v < 0.87) return {'w', 0.34};  // the base
    return {'.', 0};
}

std::vector<std::string> SmallPawn(int n) {
    if (n == 16) return {kPawn16.begin(), kPawn16.end()};
    std::vector<std::string> g(size_t(n), std::string(size_t(n), '.'));
    for (int y = 0; y < n; ++y) {
        const Row r = SmallPawnAt((y + 0.5) / n);
        const int half = int(std::lround(r.halfWidth * n));
        if (r.part == '.' || half < 1) continue;
        for (int x = n / 2 - half; x < n / 2 + half + n % 2; ++x) {
            // Three flat tones of ivory, lit from the left.
            const double across = (x + 0.5 - n / 2.0) / half;
            g[size_t(y)][size_t(x)] = r.part != 'w' ? r.part : across < 0.15 ? 'w' : across < 0.6 ? 'i' : 'v';
        }
    }
    const auto ivory = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= n || y >= n) return false;
        const char c = g[size_t(y)][size_t(x)];
        return c == 'w' || c == 'i' || c == 'v';
    };
    // A dark line round the ivory, so that it reads on the board strip too.
    std::vector<std::string> out = g;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (g[size_t(y)][size_t(x)] == '.' &&
                (ivory(x - 1, y) || ivory(x + 1, y) || ivory(x, y - 1) || ivory(x, y + 1)))
                out[size_t(y)][size_t(x)] = 'o';
    // The tassel hangs from the cap's right corner, with a knob at its end.
    const int tasselX = n / 2 + int(std::lround(0.36 * n)) - 1;
    const int tasselEnd = int(std::lround(0.38 * n));
    for (int y = int(0.18 * n); y <= tasselEnd; ++y) out[size_t(y)][size_t(tasselX)] = y == tasselEnd ? 'G' : 'g';
    return out;
}

Rgba SmallPawnColour(char c) {
    switch (c) {
        case 'K': return RampColour(kEbony, 0.55);
        case 'k': return RampColour(kEbony, 0.2);
        case 'w': return RampColour(kIvory, 0.92);
        case 'i': return RampColour(kIvory, 0.7);
        case 'v': return RampColour(kIvory, 0.48);
        case 'o': return RampColour(kEbony, 0.05);
        case 'g': return RampColour(kGold, 0.8);
        default: return RampColour(kGold, 0.55);
    }
}

bool WriteSmallIcon(const std::string& path, int n) {
    const std::vector<std::string> pawn = SmallPawn(n);
    return WriteIconPng(path, n, [&](int x, int y, Rgba& c, double& a) {
        const char p = pawn[size_t(y)][size_t(x)];
        c = p == '.' ? TileColour(x + 0.5, y + 0.5, n) : SmallPawnColour(p);
        a = p == '.' ? TileCover(x + 0.5, y + 0.5, n) : 1.0;
    });
}

bool WriteIcon(const std::string& path, int n) {
    if (n <= 32) return WriteSmallIcon(path, n);
    static const Mesh pawn = Graduate();
    Camera cam;
    cam.target = {0, 0, 0};
    cam.pitch = 0.18;
    cam.distance = 0;
    // The pawn stands on the board strip and its cap almost touches the top.
    cam.scale = 0.74 * n / 58.0;
    cam.cx = n * 0.5;
    cam.cy = n * 0.9;
    Render r(n, n, n < 64 ? 8 : 4);
    r.Draw(pawn, cam);
    const std::vector<Rgba> piece = r.Shade(pawn, cam, [](const Surface& s) { return ShadeMaterial(s.mat, s); });
    return WriteIconPng(path, n, [&](int x, int y, Rgba& c, double& a) {
        const Rgba& p = piece[size_t(y) * n + x];
        c = Mix(TileColour(x + 0.5, y + 0.5, n), p, p.a);
        // The pawn may stand out of the tile's rounded corners; it is never cut by them.
        a = std::max(TileCover(x + 0.5, y + 0.5, n), double(p.a));
    });
}
}  // namespace
}  // namespace stage

bool MakeAppIcons(const std::string& dir) {
    for (const int n : stage::kSizes) {
        const std::string sub = dir + "/hicolor/" + std::to_string(n) + "x" + std::to_string(n) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(sub, ec);
        if (!stage::WriteIcon(sub + "/pawnschool.png", n)) {
            std::fprintf(stderr, "artgen: cannot write the icon in %s\n", sub.c_str());
            return false;
        }
    }
    return true;
}
