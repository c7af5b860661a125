// The presentation screens: the backdrop with its title band, the turning board, and the
// six turning pieces with their corner medallions. All in the stage palette, composed over
// the backdrop they are always drawn on.
#include <cmath>
#include <cstdio>

#include "present.h"
#include "sets.h"
#include "stage.h"
#include "turned_pieces.h"

namespace stage {
namespace {
constexpr int kBandTop = 28, kBandBottom = 51;  // the title band (the title is at y 36..43)
constexpr double kPlinthX = 160, kPlinthY = 146, kPlinthRx = 44, kPlinthRy = 8.5, kPlinthH = 14;

// The stone plinth the pieces stand on: its top (lit) and its round side, into an image.
void Plinth(Image& img) {
    const int ss = 4;
    for (int y = 120; y < 175; ++y)
        for (int x = 100; x < 220; ++x) {
            double r = 0, g = 0, b = 0, n = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const double fx = x + (i + 0.5) / ss, fy = y + (j + 0.5) / ss;
                    const double u = (fx - kPlinthX) / kPlinthRx;
                    const double top = (fy - kPlinthY) / kPlinthRy;
                    Rgba c;
                    if (u * u + top * top <= 1) {
                        // The top: a polished disc, brighter to the upper left.
                        const double t = 0.55 - 0.25 * u - 0.2 * top;
                        c = RampColour(kStone, t);
                    } else if (std::fabs(u) <= 1) {
                        const double yTop = kPlinthY + kPlinthRy * std::sqrt(1 - u * u);
                        const double yBot = yTop + kPlinthH;
                        if (fy < yTop || fy > yBot) continue;
                        // The side: a cylinder lit from the left, darker downwards.
                        const double light = 0.55 - 0.45 * u - 0.25 * (fy - yTop) / kPlinthH;
                        c = RampColour(kStone, std::clamp(light * 0.55, 0.02, 1.0));
                        if (fy > yBot - 1.2) c = RampColour(kStone, 0.08);
                    } else {
                        continue;
                    }
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    n += 1;
                }
            if (n == 0) continue;
            const double a = n / (ss * ss);
            Rgba c = Col(float(r / n), float(g / n), float(b / n));
            img.at(x, y) = Mix(img.at(x, y), c, a);
        }
}

Image Backdrop() {
    Image img(320, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Deep blue, brightest behind the middle of the stage, black in the corners.
            const double dx = (x - 160) / 175.0, dy = (y - 112) / 120.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            double t = 0.52 * std::pow(std::max(0.0, 1 - d), 1.6);
            // A soft beam of light falling on the plinth from above.
            const double beam = std::exp(-std::pow((x - 160) / (26.0 + 0.28 * y), 2)) * Smooth(40, 150, y) * 0.16;
            t += beam;
            img.at(x, y) = RampColour(kNight, t);
        }
    // The title band: black, with a thin gold line above and below that fades at the ends.
    for (int x = 0; x < 320; ++x) {
        const double fade = Smooth(52, 110, x) * Smooth(268, 210, x);
        for (int y = kBandTop; y <= kBandBottom; ++y) {
            const double edge = std::min(y - kBandTop, kBandBottom - y);
            const double k = std::min(1.0, 0.25 + edge / 3.0);
            img.at(x, y) = Mix(img.at(x, y), Col(0, 0, 0), Smooth(0, 1, fade + 0.5) * k + (1 - k) * fade);
        }
        for (int y : {kBandTop - 1, kBandBottom + 1}) img.at(x, y) = Mix(img.at(x, y), RampColour(kGold, 0.62), fade);
        for (int y = 36 - 3; y <= 43 + 3; ++y) img.at(x, y) = Col(0, 0, 0);
    }
    Plinth(img);
    return img;
}

Pic BackdropPic(const Image& img) {
    Pic p = ToPic(img, 0, 0);
    // Behind the title the band is colour 0 exactly, as the text's own background.
    for (int y = 33; y <= 46; ++y)
        for (int x = 0; x < 320; ++x) p.at(x, y) = 0;
    return p;
}

// Scale (pixels a unit) of a turning piece: tall pieces a little smaller, so each fills its
// window and the pawn still looks a pawn.
double PieceScale(Piece p) { return (62 + 0.3 * PieceHeight(p)) / PieceHeight(p); }

// The shadow of a piece on the plinth: a soft dark ellipse under its foot.
void FootShadow(std::vector<Rgba>& r, int w, int h, int ox, int oy, double rx) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = (x + ox + 0.5 - kPlinthX - 2.5) / (rx * 1.15),
                         v = (y + oy + 0.5 - kPlinthY - 0.8) / (kPlinthRy * 0.8);
            const double d = u * u + v * v;
            if (d >= 1.4) continue;
            const double s = 0.55 * (1 - Smooth(0.5, 1.4, d));
            Rgba& c = r[size_t(y) * w + x];
            const float a = c.a + float(s) * (1 - c.a);
            if (a <= 0) continue;
            c.r = (c.r * c.a) / a;
            c.g = (c.g * c.a) / a;
            c.b = (c.b * c.a) / a;
            c.a = a;
        }
}
}  // namespace

std::vector<Rgba> TurningPiece(Piece p, const Mesh& mesh, double angle, int w, int h, int ox, int oy, double footY,
                               double scale, double pitch) {
    Mesh m = mesh;
    m.TurnY(angle);
    Camera cam;
    cam.target = {0, 0, 0};
    cam.pitch = pitch;
    cam.distance = 700;
    cam.scale = scale;
    cam.cx = ox + w / 2.0;
    cam.cy = footY;
    Render r(w, h, 4, ox, oy);
    r.Draw(m, cam, [p](int, V3 q) { return PieceCut(p, q); });
    return r.Shade(m, cam, [](const Surface& s) { return ShadeMaterial(s.mat, s); });
}

bool MakePresentations(const std::string& dir) {
    const Image bg = Backdrop();
    SpriteSet present;
    present.pal = Pal();
    present.Add(1, BackdropPic(bg));
    if (!WriteSet(dir, "_present", present)) return false;

    struct PieceSet {
        const char* name;
        Piece piece;
    };
    const PieceSet sets[] = {{"_king", Piece::King},   {"_rook", Piece::Rook},     {"_bish", Piece::Bishop},
                             {"_quen", Piece::Queen},  {"_knig", Piece::Knight},   {"_pawn", Piece::Pawn}};
    for (const PieceSet& ps : sets) {
        SpriteSet s;
        s.pal = Pal();
        const double scale = PieceScale(ps.piece);
        const Mesh mesh = PieceMesh(ps.piece, kMatIvory);
        std::vector<Pic> frames(32);
        ParallelFor(32, [&](int i) {
            std::vector<Rgba> r =
                TurningPiece(ps.piece, mesh, 2 * M_PI * (i + 1) / 32, 80, 100, 120, 50, kPlinthY - 1, scale, 0.2);
            Rim(r, 80, 100, Col(12, 8, 6), 0.85);
            FootShadow(r, 80, 100, 120, 50, PieceFoot(ps.piece) * scale);
            frames[size_t(i)] = Over(r, 80, 100, 120, 50, bg);
        });
        for (int k = 1; k <= 32; ++k) s.Add(k, frames[size_t(k - 1)], 0, 0);
        s.Add(33, Medallion(ps.piece, mesh));
        if (!WriteSet(dir, ps.name, s)) return false;
    }
    return MakeTurningBoard(dir, bg);
}
}  // namespace stage

namespace stage {
Pic Medallion(Piece p, const Mesh& mesh) {
    constexpr int S = 44, ss = 4;
    constexpr double c = 21.5, ro = 21.3, ri = 18.0;
    // The dark field and the gold ring, shaded as a rounded moulding lit from the upper left.
    std::vector<Rgba> img(size_t(S) * S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            double r = 0, g = 0, b = 0, n = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const double fx = x + (i + 0.5) / ss - c, fy = y + (j + 0.5) / ss - c;
                    const double d = std::hypot(fx, fy);
                    if (d > ro) continue;
                    Rgba col;
                    if (d < ri) {
                        col = RampColour(kNight, 0.30 - 0.16 * d / ri - 0.06 * (fx + fy) / ri);
                    } else {
                        const double u = (d - (ri + ro) / 2) / ((ro - ri) / 2);
                        Surface s;
                        s.n = Norm({fx / d * u, -fy / d * u, std::sqrt(std::max(0.0, 1 - u * u)) + 0.15});
                        s.toEye = {0, 0, 1};
                        s.mat = kMatGold;
                        s.inside = false;
                        col = ShadeMaterial(kMatGold, s);
                    }
                    r += col.r;
                    g += col.g;
                    b += col.b;
                    n += 1;
                }
            if (n > 0) img[size_t(y) * S + x] = {float(r / n), float(g / n), float(b / n), float(n / (ss * ss))};
        }
    // The piece inside, a little turned so that its carving shows.
    const double scale = 26.0 / PieceHeight(p);
    std::vector<Rgba> piece = TurningPiece(p, mesh, 0.45, S, S, 0, 0, 34.5, scale, 0.22);
    Rim(piece, S, S, Col(10, 8, 6), 0.7);
    for (size_t i = 0; i < img.size(); ++i) {
        const Rgba& q = piece[i];
        if (q.a <= 0 || img[i].a <= 0) continue;
        const double dx = double(i % S) + 0.5 - c, dy = double(i / S) + 0.5 - c;
        if (std::hypot(dx, dy) > ri + 0.5) continue;
        const float a = img[i].a;
        img[i] = Mix(img[i], q, q.a);
        img[i].a = a;
    }
    Image under(S, S);
    for (Rgba& u : under.px) u = RampColour(kNight, 0.02);
    return Over(img, S, S, 0, 0, under, 0.1);
}
}  // namespace stage
