// The title screen and the intro: a pawn in a graduate's cap turns on the chessboard in a
// pool of light, the king and queen behind it, the gilded name above. The title is the
// whole stage; each intro frame is the same stage, rendered again in the window the
// frames are drawn in, with the pawn turned on by a step.
#include <cmath>
#include <cstdio>

#include "lettering.h"
#include "sets.h"
#include "stage.h"
#include "turned_pieces.h"

namespace stage {
// The pawn with its mortarboard, in the pawn's own units (the program's icon shows it too).
Mesh Graduate() {
    Mesh m = PieceMesh(Piece::Pawn, kMatIvory);
    // The skull cap over the top of the head, then the board on it.
    std::vector<ProfilePt> cap = {{0, 49.2}, {9.2, 49.2, true}, {9.5, 52.5}, {9.9, 55.6, true}, {0, 55.6}};
    m.Append(Lathe(cap, 96, kMatEbony));
    Mesh board = BevelBox({-13.5, 55.4, -13.5}, {13.5, 57.0, 13.5}, 0.5, kMatEbony);
    board.TurnY(M_PI / 4);
    for (size_t i = 0; i < board.loc.size(); ++i) board.loc[i] = board.pos[i];
    m.Append(board);
    m.Append(Sphere({0, 57.4, 0}, 1.3, kMatGold, 24));
    // The tassel's cord runs to the front edge and hangs down; the tassel flares at its end.
    m.Append(BevelBox({0, 57.0, -0.45}, {13.6, 57.7, 0.45}, 0.2, kMatGold));
    m.Append(BevelBox({13.2, 45.5, -0.45}, {14.1, 57.6, 0.45}, 0.2, kMatGold));
    std::vector<ProfilePt> tassel = {{0, 38.5}, {2.2, 38.5, true}, {1.6, 42.5}, {0.9, 45.2}, {0.6, 46.4}, {0, 46.6}};
    Mesh t = Lathe(tassel, 32, kMatGold, [](double r, double y, double a) {
        return y < 43 ? r * (1 - 0.18 * (0.5 + 0.5 * std::cos(12 * a))) : r;
    });
    t.Move({13.65, 0, 0});
    for (size_t i = 0; i < t.loc.size(); ++i) t.loc[i] = t.pos[i];
    m.Append(t);
    return m;
}

namespace {
constexpr int kFrames = 38;
constexpr int kWinX = 80, kWinY = 84, kWinW = 160, kWinH = 116;  // where the frames go
constexpr double kSq = 32;                                       // a square of the floor
constexpr double kPawnScale = 1.45;

struct Placed {
    Piece piece;
    V3 at;
    double turn, scale;
};
// The king and queen look on from further back.
const Placed kElders[] = {{Piece::King, {-2.2 * kSq, 0, -3.4 * kSq}, 0.5, 1.0},
                          {Piece::Queen, {2.7 * kSq, 0, -3.0 * kSq}, -0.4, 1.0}};

Camera StageCamera() {
    Camera cam;
    cam.target = {0, 0, 0};
    cam.pitch = 0.32;
    cam.distance = 560;
    cam.scale = 1;
    cam.cx = 160;
    cam.cy = 186;
    return cam;
}

// The board the pieces stand on: 8 x 8 squares with the pawn on the middle of one of them.
constexpr double kBoardX0 = -4.5 * kSq, kBoardX1 = 3.5 * kSq, kBoardZ0 = -6.5 * kSq, kBoardZ1 = 1.5 * kSq;

// What stands still: the board, the king and the queen.
const Mesh& StillMesh() {
    static const Mesh m = [] {
        Mesh s = BevelBox({kBoardX0, -6, kBoardZ0}, {kBoardX1, 0, kBoardZ1}, 0.6, kMatMaple);
        for (const Placed& p : kElders) {
            Mesh e = PieceMesh(p.piece, kMatIvory);
            e.Scale(p.scale);
            e.TurnY(p.turn);
            e.Move(p.at);
            s.Append(e);
        }
        return s;
    }();
    return m;
}

Mesh StageMesh(double angle) {
    static const Mesh pawn = [] {
        Mesh g = Graduate();
        g.Scale(kPawnScale);
        return g;
    }();
    Mesh m = StillMesh();
    Mesh g = pawn;
    g.TurnY(angle);
    m.Append(g);
    return m;
}

// The shadow a piece casts on the floor: a soft ellipse thrown back and to the right.
double Shade(double x, double z, V3 at, double r) {
    const double u = (x - at.x - 0.35 * r) / (r * 1.5), v = (z - at.z + 0.45 * r) / (r * 1.1);
    return 0.6 * (1 - Smooth(0.35, 1.3, u * u + v * v));
}

Rgba StageShade(const Surface& s) {
    if (s.mat != kMatMaple) return ShadeMaterial(s.mat, s);
    const double x = s.world.x, z = s.world.z;
    // A pool of light on the pawn; the far squares sink into the dark.
    double light = 1.08 - 0.5 * Smooth(0, 6.5 * kSq, std::hypot(x * 0.8, z));
    double shadow = Shade(x, z, {0, 0, 0}, 12 * kPawnScale);
    for (const Placed& p : kElders) shadow = std::max(shadow, Shade(x, z, p.at, 20));
    light *= 1 - shadow;
    if (s.world.y < -0.2) return ShadeMaterial(kMatWalnut, s, light * 0.6);  // the board's edge
    const int i = int(std::floor((x - kBoardX0) / kSq)), j = int(std::floor((z - kBoardZ0) / kSq));
    const bool dark = (i + j) % 2 == 1;
    const double grain =
        dark ? std::cos(z * 0.9 + 1.5 * std::sin(x * 0.2)) : std::cos(x * 0.8 + 1.2 * std::sin(z * 0.15));
    return ShadeMaterial(dark ? kMatWalnut : kMatMaple, s, light * (1 + 0.03 * grain));
}

// The night behind the stage: deep blue, a glow behind the pieces, a few faint stars.
Image Backdrop() {
    Image img(320, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const double dx = (x - 160) / 190.0, dy = (y - 120) / 110.0;
            const double t = 0.05 + 0.4 * std::pow(std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy)), 1.5);
            img.at(x, y) = RampColour(kNight, t);
        }
    uint32_t seed = 12345;
    auto rnd = [&]() {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int k = 0; k < 46; ++k) {
        const int x = int(rnd() * 319), y = int(rnd() * 120);
        const double b = 0.25 + 0.5 * rnd();
        img.at(x, y) = Mix(img.at(x, y), RampColour(kNight, 1.0), b);
    }
    return img;
}

// The stage for one turn of the pawn, in the screen rectangle (ox, oy, w, h), over `under`.
void RenderStage(Image& under, double angle, int ox, int oy, int w, int h, const Camera& cam = StageCamera()) {
    const Mesh m = StageMesh(angle);
    Render r(w, h, 4, ox, oy);
    r.Draw(m, cam);
    std::vector<Rgba> img = r.Shade(m, cam, StageShade);
    Compose(under, img, w, h, ox, oy);
}

double FrameAngle(int k) { return 0.4 + 2 * M_PI * (k - 1) / kFrames; }
}  // namespace

bool MakeTitleAndIntro(const std::string& dir) {
    const Image night = Backdrop();
    Image title = night;
    RenderStage(title, FrameAngle(1), 0, 0, 320, 200);
    Lettering(title, "Pawn School", 160, 57, 1.12);
    SpriteSet t;
    t.pal = Pal();
    t.Add(1, ToPic(title, 0, 0));
    if (!WriteSet(dir, "_titolo", t)) return false;
    std::vector<Pic> frames(kFrames);
    ParallelFor(kFrames, [&](int i) {
        Image win = night;
        RenderStage(win, FrameAngle(i + 1), kWinX, kWinY, kWinW, kWinH);
        Image crop(kWinW, kWinH);
        for (int y = 0; y < kWinH; ++y)
            for (int x = 0; x < kWinW; ++x) crop.at(x, y) = win.at(kWinX + x, kWinY + y);
        frames[size_t(i)] = ToPic(crop, kWinX, kWinY);
    });
    for (int k = 1; k <= kFrames; ++k) {
        SpriteSet f;
        f.pal = Pal();
        f.Add(1, frames[size_t(k - 1)]);
        char name[16];
        std::snprintf(name, sizeof name, "_intr0%d", k);
        if (!WriteSet(dir, name, f)) return false;
    }
    return true;
}

// The credits: the same stage, smaller, at the lower right; the lines of text go on black at
// the upper left (y 0, 20, 40 and 90).
bool MakeCredits(const std::string& dir) {
    Image img = Backdrop();
    Camera cam = StageCamera();
    cam.scale = 0.72;
    cam.cx = 244;
    cam.cy = 196;
    RenderStage(img, 0.9, 0, 0, 320, 200, cam);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Into black away from the pieces, and black where the lines go.
            const double d = std::hypot((320 - x) / 200.0, (200 - y) / 130.0);
            const double dark = std::max(Smooth(0.8, 1.25, d), Smooth(238, 218, x) * Smooth(114, 100, y));
            img.at(x, y) = Mix(img.at(x, y), Col(0, 0, 0), dark);
        }
    Pic p = ToPic(img, 0, 0);
    for (int top : {0, 20, 40, 90})
        for (int y = std::max(0, top - 1); y <= top + 8; ++y)
            for (int x = 0; x < 218; ++x) p.at(x, y) = 0;
    SpriteSet s;
    s.pal = Pal();
    s.Add(1, p);
    return WriteSet(dir, "_cred", s);
}
}  // namespace stage
