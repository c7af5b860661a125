// The program's icon for the desktop: the intro's graduate pawn on a tile of the intro's night,
// rendered afresh at every size of the hicolor theme (a small icon is no shrunk large one: the
// pawn is lit and anti-aliased at its own size). PNGs with a transparent outside.
#include <cmath>
#include <cstdio>
#include <filesystem>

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

bool WriteIcon(const std::string& path, int n) {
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
    std::vector<uint8_t> rgba(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Rgba& p = piece[size_t(y) * n + x];
            const Rgba c = Mix(TileColour(x + 0.5, y + 0.5, n), p, p.a);
            // The pawn may stand out of the tile's rounded corners; it is never cut by them.
            const double a = std::max(TileCover(x + 0.5, y + 0.5, n), double(p.a));
            uint8_t* o = &rgba[(size_t(y) * n + x) * 4];
            o[0] = uint8_t(std::clamp(c.r, 0.f, 255.f) + 0.5f);
            o[1] = uint8_t(std::clamp(c.g, 0.f, 255.f) + 0.5f);
            o[2] = uint8_t(std::clamp(c.b, 0.f, 255.f) + 0.5f);
            o[3] = uint8_t(std::lround(std::clamp(a, 0.0, 1.0) * 255));
        }
    return WritePngRgba(path, n, n, rgba);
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
