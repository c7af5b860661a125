// The chessboard turning in perspective for lesson 1's presentation: sixteen frames of a
// half turn (a board looks the same turned half round, so the frames loop).
#include <cmath>

#include "present.h"
#include "sets.h"

namespace stage {
namespace {
constexpr double kSquare = 19, kHalf = 4 * kSquare, kFrameW = 9, kThick = 9;

// The frame: four mitred bars of one moulding (d out from the squares' edge, height y):
// a lip, a flat top, a rounded outer edge and the side.
Mesh FrameMesh() {
    std::vector<Pt> prof = {{0, -1}, {0, 1.1}, {0.35, 1.6}, {6.4, 1.6}};
    for (int i = 1; i <= 6; ++i) {
        const double a = M_PI / 2 * i / 6;
        prof.push_back({6.4 + 2.6 * std::sin(a), -1.0 + 2.6 * std::cos(a)});
    }
    prof.push_back({kFrameW, -kThick});
    prof.push_back({0, -kThick});
    Mesh side;
    const double yc = -3.5, dc = 4.5;
    for (size_t i = 0; i < prof.size(); ++i) {
        const Pt a = prof[i], b = prof[(i + 1) % prof.size()];
        auto at = [](Pt q, int end) {
            const double e = (kHalf + q.x) * (end ? 1 : -1);
            return V3{e, q.y, -(kHalf + q.x)};
        };
        const V3 p0 = at(a, 0), p1 = at(a, 1), p2 = at(b, 1), p3 = at(b, 0);
        const int i0 = side.Add(p0, p0), i1 = side.Add(p1, p1), i2 = side.Add(p2, p2), i3 = side.Add(p3, p3);
        // Face outwards from the bar's middle line.
        const V3 f = Cross(p1 - p0, p2 - p0);
        const V3 out{0, (a.y + b.y) / 2 - yc, -((a.x + b.x) / 2 - dc)};
        if (Dot(f, out) >= 0)
            side.Quad(i0, i1, i2, i3, kMatFrame);
        else
            side.Quad(i0, i3, i2, i1, kMatFrame);
    }
    side.SmoothNormals();
    Mesh frame;
    for (int k = 0; k < 4; ++k) {
        Mesh s = side;
        s.TurnY(M_PI / 2 * k);
        for (size_t i = 0; i < s.loc.size(); ++i) s.loc[i] = s.pos[i];
        frame.Append(s);
    }
    return frame;
}

Mesh BoardMesh() {
    Mesh m = BevelBox({-kHalf, -kThick + 1, -kHalf}, {kHalf, 0, kHalf}, 0.4, kMatMaple);
    m.Append(FrameMesh());
    return m;
}

Rgba BoardShade(const Surface& s) {
    // A pool of light, fixed while the board turns: brighter in the middle.
    const double pool = 1.05 - 0.22 * std::hypot(s.world.x, s.world.z) / kHalf;
    if (s.mat != kMatMaple) return ShadeMaterial(s.mat, s, pool);
    const int i = int(std::floor((s.loc.x + kHalf) / kSquare)), j = int(std::floor((s.loc.z + kHalf) / kSquare));
    const bool top = s.loc.y > -0.3;
    const bool dark = top && i >= 0 && i < 8 && j >= 0 && j < 8 && (i + j) % 2 == 0;
    // The grain, the same turned half round: cos of odd terms.
    const double grain = dark ? std::cos(s.loc.z * 1.1 + 1.6 * std::sin(s.loc.x * 0.21))
                              : std::cos(s.loc.x * 0.9 + 1.3 * std::sin(s.loc.z * 0.17));
    return ShadeMaterial(dark ? kMatWalnut : kMatMaple, s, pool * (1 + 0.035 * grain));
}
}  // namespace

bool MakeTurningBoard(const std::string& dir, const Image& bg) {
    SpriteSet s;
    s.pal = Pal();
    const Mesh board = BoardMesh();
    constexpr int top = 54, h = 146;
    std::vector<Pic> frames(16);
    ParallelFor(16, [&](int i) {
        const int k = i + 1;
        Mesh m = board;
        m.TurnY(0.35 + M_PI * k / 16);
        Camera cam;
        cam.target = {0, -4, 0};
        cam.pitch = 0.5;
        cam.distance = 900;
        cam.scale = 1;
        cam.cx = 160;
        cam.cy = 127;
        Render r(320, h, 4, 0, top);
        r.Draw(m, cam);
        std::vector<Rgba> img = r.Shade(m, cam, BoardShade);
        Rim(img, 320, h, Col(6, 4, 3), 0.6);
        frames[size_t(i)] = Over(img, 320, h, 0, top, bg);
    });
    for (int k = 1; k <= 16; ++k) s.Add(k, frames[size_t(k - 1)], 0, top);
    return WriteSet(dir, "_rot", s);
}
}  // namespace stage
