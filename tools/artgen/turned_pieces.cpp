#include "turned_pieces.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {
// A profile drawn like a pen: straight steps and curves from the last point.
struct Path {
    std::vector<ProfilePt> p;
    void To(double r, double y, bool crease = false) { p.push_back({r, y, crease}); }
    void Curve(double br, double by, double cr, double cy, double dr, double dy, bool crease = false, int steps = 14) {
        ProfileCurve(p, p.back(), {br, by}, {cr, cy}, {dr, dy, crease}, steps);
    }
    double R() const { return p.back().r; }
    double Y() const { return p.back().y; }
};

constexpr int kSegs = 144;

// A band of gadroons between heights y0 and y1: the radius swells and sinks n times round.
double Gadroon(double r, double y, double a, double y0, double y1, int n, double depth) {
    const double w = Smooth(y0, y0 + 0.8, y) * (1 - Smooth(y1 - 0.8, y1, y));
    return r * (1 - depth * w * (0.5 - 0.5 * std::cos(n * a)));
}

// The gadroons round every foot.
double FootFlutes(double r, double y, double a) { return Gadroon(r, y, a, 2.2, 6.4, 24, 0.035); }

// The foot every piece stands on: a rim, a rounded moulding, a cove and a bead.
void Foot(Path& P, double R) {
    P.To(0, 0);
    P.To(R, 0, true);
    P.To(R, 1.6, true);
    P.Curve(R + 1.3, 2.6, R + 1.3, 5.6, R - 0.4, 6.8, true);
    P.Curve(R - 2.6, 7.0, R - 4.0, 7.7, R - 4.2, 9.0);
    P.Curve(R - 3.0, 9.3, R - 3.0, 11.6, R - 4.4, 12.0, true);
}

// A flat collar (the ring under a piece's top): out, round its edge, and back in.
void Collar(Path& P, double r, double y, double h) {
    const double r0 = P.R();
    P.To(r0, y, true);
    P.Curve(r0 + (r - r0) * 0.5, y + 0.1, r - 0.6, y + 0.2, r, y + h * 0.3);
    P.Curve(r + 0.5, y + h * 0.5, r + 0.5, y + h * 0.6, r - 0.3, y + h * 0.8);
    P.Curve(r - 1.5, y + h * 0.95, r0 + 1.5, y + h, r0, y + h, true);
}

// The collar, then a bead above it from which the top part grows out to (toR, toY).
void CollarAndBead(Path& P, double r, double y, double h, double bead, double toR, double toY) {
    Collar(P, r, y, h);
    P.To(P.R() + bead, P.Y() + 2 * bead);
    P.Curve(P.R() + 1.2 * bead, P.Y() + bead, P.R() + 0.4 * bead, P.Y() + 2.2 * bead, toR, toY, true);
}

Mesh KingMesh(int m) {
    Path P;
    Foot(P, 21);
    P.Curve(14.5, 20, 9.4, 34, 9.0, 52);
    CollarAndBead(P, 14.2, 52, 6.5, 0.8, 8.8, 61.8);
    const double crownFrom = P.Y();
    P.Curve(10.5, 66, 14.6, 72, 15.0, 78.5, true);
    P.Curve(15.5, 79.3, 15.3, 80.8, 14.2, 81.2, true);
    P.Curve(11, 82, 8.5, 83, 6.2, 84.6);
    P.To(6.4, 85.4, true);
    P.Curve(7.2, 85.8, 7.0, 87.4, 5.4, 87.6, true);
    P.To(0, 88.0);
    Mesh king = Lathe(P.p, kSegs, m, [crownFrom](double r, double y, double a) {
        r = FootFlutes(r, y, a);
        return Gadroon(r, y, a, crownFrom + 0.5, 78.3, 16, 0.07);
    });
    // The cross: a slab cut in the outline of a cross with flared arms.
    std::vector<Pt> cross = {{-1.7, 87}, {1.7, 87}, {1.5, 91.3}, {4.6, 90.6}, {4.6, 94.4}, {1.5, 93.8},
                             {1.9, 97.4}, {-1.9, 97.4}, {-1.5, 93.8}, {-4.6, 94.4}, {-4.6, 90.6}, {-1.5, 91.3}};
    Mesh c = Carve(cross, [](double, double) { return 3.4; }, 1.0, 0.12, m);
    king.Append(c);
    return king;
}

Mesh QueenMesh(int m) {
    Path P;
    Foot(P, 20);
    P.Curve(14, 19, 8.6, 32, 8.2, 49);
    CollarAndBead(P, 13.4, 49, 6.2, 0.7, 8.0, 58.2);
    P.Curve(9.6, 63, 14.4, 70, 14.6, 79.5, true);   // the flaring crown, up to its rim
    P.To(12.4, 79.5, true);                        // the rim's top
    P.Curve(12.2, 77, 12.0, 76.2, 11.2, 75.4, true);  // inside, down
    P.Curve(8, 76.2, 5, 78.2, 3.2, 80.6);          // a dome inside the crown
    P.To(2.2, 81.6);
    P.To(0, 81.8);
    Mesh q = Lathe(P.p, kSegs, m, FootFlutes);
    q.Append(Sphere({0, 85.2, 0}, 4.1, m, 48));
    // Small balls on the coronet's points.
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * M_PI * (k + 0.5) / 8;
        q.Append(Sphere({13.5 * std::cos(a), 80.6, -13.5 * std::sin(a)}, 1.55, m, 20));
    }
    return q;
}

Mesh BishopMesh(int m) {
    Path P;
    Foot(P, 18.5);
    P.Curve(13, 18, 7.6, 28, 7.2, 43);
    CollarAndBead(P, 11.6, 43, 5.8, 0.6, 6.2, 51.4);
    P.Curve(11.5, 54, 12.6, 63, 10, 69.5);  // the mitre
    P.Curve(8.4, 73, 5, 76.2, 1.8, 77.6, true);
    P.To(1.8, 78.4);
    P.To(0, 78.4);
    Mesh b = Lathe(P.p, kSegs, m, FootFlutes);
    b.Append(Sphere({0, 80.8, 0}, 3.0, m, 32));
    return b;
}

Mesh RookMesh(int m) {
    Path P;
    Foot(P, 20);
    P.Curve(15, 20, 13.2, 34, 13.2, 44);
    Collar(P, 16.2, 44, 4.2);
    P.To(14.6, 49.2, true);
    P.Curve(15.4, 52, 16.2, 58, 16.2, 63.5, true);   // the turret
    P.To(17.2, 64.0, true);                         // a lip under the battlements
    P.To(17.2, 65.4, true);
    P.To(16.4, 65.8, true);
    P.To(16.4, 72, true);
    P.To(12.6, 72, true);
    P.To(12.6, 66.4, true);                         // inside the tower
    P.To(0, 66.4);
    return Lathe(P.p, 192, m, FootFlutes);
}

Mesh PawnMesh(int m) {
    Path P;
    Foot(P, 17);
    P.Curve(11.5, 17, 6.4, 24, 6.0, 31);
    Collar(P, 11.8, 31, 4.6);
    P.To(5.2, 36.4);
    // The head: a ball from the neck round to the top.
    const double cy = 46.0, rr = 10.2;
    const double a0 = std::asin((36.6 - cy) / rr);
    for (int i = 0; i <= 40; ++i) {
        const double a = a0 + (M_PI / 2 - a0) * i / 40;
        P.To(rr * std::cos(a), cy + rr * std::sin(a));
    }
    P.p.back().r = 0;
    return Lathe(P.p, kSegs, m, [](double r, double y, double a) {
        r = FootFlutes(r, y, a);
        return Gadroon(r, y, a, 31.6, 34.8, 20, 0.05);
    });
}

std::vector<Pt> KnightOutline() {
    std::vector<Pt> o;
    auto curve = [&](Pt b, Pt c, Pt d) { Bezier(o, o.back(), b, c, d, 12); };
    o.push_back({10.5, 27.0});
    curve({13.8, 38}, {14.8, 50}, {12.2, 62});       // the back of the neck
    curve({10.8, 68}, {8.2, 72}, {5.6, 76});
    curve({5.1, 78}, {3.9, 80.2}, {2.5, 80.8});       // the ear
    curve({1.8, 78.8}, {1.0, 76.6}, {-0.6, 75.2});
    curve({-4, 74.2}, {-8, 71.8}, {-11, 68.2});       // the forehead
    curve({-15, 63.6}, {-19, 59.2}, {-21.2, 56.2});   // the nose
    curve({-22.8, 54}, {-22.8, 51.4}, {-21.2, 49.9}); // the muzzle
    curve({-19.6, 49.4}, {-17.2, 50}, {-15.6, 50.6}); // the mouth
    curve({-16.6, 49}, {-17.6, 47.6}, {-16.8, 46.4}); // the chin
    curve({-13, 45.4}, {-9, 46}, {-6.2, 45});         // under the jaw
    curve({-5, 41}, {-7, 36}, {-10, 32});             // the throat and chest
    curve({-11.6, 30}, {-12.2, 28.6}, {-11.8, 27.0});
    return o;
}

Mesh KnightMesh(int m) {
    Path P;
    Foot(P, 19.5);
    P.Curve(15.5, 17, 12, 20, 11.4, 23);
    Collar(P, 14.8, 23, 4.4);
    P.To(10.5, 28.0, true);
    P.To(0, 28.0);
    Mesh k = Lathe(P.p, kSegs, m, FootFlutes);
    const std::vector<Pt> head = KnightOutline();
    auto thick = [](double x, double y) {
        // Broad at the jaw and neck, narrower at the muzzle and the ears.
        double t = 15.5 - 5.0 * Smooth(-10, -21, x) - 3.0 * Smooth(70, 80, y);
        return t;
    };
    auto dent = [](double x, double y) {
        auto pit = [&](double cx, double cy, double r, double d) {
            const double q = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
            return q < 1 ? d * (1 - q) * (1 - q) : 0.0;
        };
        // The eye, the nostril, and the line of the cheek.
        double v = pit(-7.4, 64.5, 2.4, 1.4) + pit(-19.6, 54.4, 1.6, 0.9);
        const double cheek = std::hypot(x + 9.5, y - 55.5);
        v += 0.7 * std::exp(-std::pow((cheek - 7.5) / 0.9, 2)) * Smooth(-2, -10, x + 0.4 * (y - 55));
        return v;
    };
    Mesh h = Carve(head, thick, 4.2, 0.3, m, dent);
    k.Append(h);
    // The mane: a ridged strip along the back of the neck, standing a little proud.
    std::vector<Pt> mane;
    std::vector<Pt> back;
    back.push_back({10.5, 31});
    Bezier(back, back.back(), {13.2, 40}, {14.1, 50}, {11.6, 62}, 10);
    Bezier(back, back.back(), {10.4, 67}, {8.2, 71}, {5.2, 74.6}, 8);
    mane = back;
    for (auto it = back.rbegin(); it != back.rend(); ++it) mane.push_back({it->x - 4.2, it->y - 0.6});
    Mesh mn = Carve(mane, [](double, double) { return 11.5; }, 2.0, 0.3, m, [](double x, double y) {
        return 0.55 * (0.5 + 0.5 * std::sin(y * 1.5 + x * 0.6));
    });
    mn.Move({0.4, 0, 0});
    k.Append(mn);
    return k;
}
}  // namespace

Mesh PieceMesh(Piece p, int material) {
    switch (p) {
        case Piece::King: return KingMesh(material);
        case Piece::Queen: return QueenMesh(material);
        case Piece::Bishop: return BishopMesh(material);
        case Piece::Knight: return KnightMesh(material);
        case Piece::Rook: return RookMesh(material);
        case Piece::Pawn: return PawnMesh(material);
    }
    return {};
}

double PieceHeight(Piece p) {
    switch (p) {
        case Piece::King: return 97.4;
        case Piece::Queen: return 89.3;
        case Piece::Bishop: return 83.8;
        case Piece::Knight: return 80.8;
        case Piece::Rook: return 72;
        case Piece::Pawn: return 56.2;
    }
    return 90;
}

double PieceFoot(Piece p) {
    switch (p) {
        case Piece::King: return 22.3;
        case Piece::Queen: return 21.3;
        case Piece::Bishop: return 19.8;
        case Piece::Knight: return 20.8;
        case Piece::Rook: return 21.3;
        case Piece::Pawn: return 18.3;
    }
    return 20;
}

bool PieceCut(Piece p, V3 q) {
    const double a = std::atan2(-q.z, q.x);  // the lathe's angle
    if (p == Piece::Queen && q.y > 75.6) {
        // Eight V notches between the coronet's points.
        double u = a / (2 * M_PI) * 8 + 0.5;
        u -= std::floor(u);
        const double depth = 1 - std::fabs(u - 0.5) / 0.34;
        return depth > 0 && q.y > 79.6 - 4.2 * depth && std::hypot(q.x, q.z) > 10.8;
    }
    if (p == Piece::Rook && q.y > 66.6 && std::hypot(q.x, q.z) > 12) {
        // Six square notches in the battlements.
        double u = a / (2 * M_PI) * 6 + 0.25;
        u -= std::floor(u);
        return u < 0.36;
    }
    if (p == Piece::Knight && q.y > 76.2 && std::fabs(q.z) < 1.1 && q.x > -1 && q.x < 6.5) return true;  // two ears
    if (p == Piece::Bishop && q.y > 56 && q.y < 75 && q.z > 2.2) {
        // The slit: a slanting cut across the front of the mitre.
        const double d = 0.74 * (q.y - 64.5) - 0.67 * q.x;
        return std::fabs(d) < 1.05;
    }
    return false;
}
}  // namespace stage
