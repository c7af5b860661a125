/*
 * Builds solids as triangle meshes and renders them in software. The shape builders fill parallel
 * vertex lists and a triangle list, then derive normals from the triangles, so normals come out
 * right only once the triangles are in place. Draw projects a mesh through a Camera and keeps, for
 * each sample, the nearest triangle and its barycentric weights. Shade later looks those triangle
 * numbers up in the mesh it is given, so it needs the mesh and camera that Draw had; parts
 * rendered together are best joined with Append first.
 */
#include "render3d.h"

#include <algorithm>
#include <limits>

void Mesh::Append(const Mesh& o) {
    // Taken before the vertices are copied, since o's indexes count from its own first vertex.
    // With 10 vertices already here, o's triangle 0, 1, 2 becomes 10, 11, 12.
    const int base = int(pos.size());
    pos.insert(pos.end(), o.pos.begin(), o.pos.end());
    nrm.insert(nrm.end(), o.nrm.begin(), o.nrm.end());
    loc.insert(loc.end(), o.loc.begin(), o.loc.end());
    for (int i : o.tri) tri.push_back(base + i);
    mat.insert(mat.end(), o.mat.begin(), o.mat.end());
}

// Discards the normals already stored, so hand-set ones must be written after this call. A vertex
// that no triangle with area uses sums to zero and gets Norm's fallback, (0, 0, 1).
void Mesh::SmoothNormals() {
    for (V3& n : nrm) n = {};
    for (size_t t = 0; t + 2 < tri.size(); t += 3) {
        const V3 a = pos[size_t(tri[t])], b = pos[size_t(tri[t + 1])], c = pos[size_t(tri[t + 2])];
        const V3 f = Cross(b - a, c - a);  // length is twice the area: the weight
        for (int k = 0; k < 3; ++k) nrm[size_t(tri[t + k])] = nrm[size_t(tri[t + k])] + f;
    }
    for (V3& n : nrm) n = Norm(n);
}

// A positive angle carries +z towards +x: a quarter turn takes (0, 0, 1) to (1, 0, 0). A rotation
// keeps lengths, so the normals stay unit vectors without renormalising.
void Mesh::TurnY(double a) {
    const double c = std::cos(a), s = std::sin(a);
    auto turn = [&](V3 v) { return V3{c * v.x + s * v.z, v.y, -s * v.x + c * v.z}; };
    for (V3& p : pos) p = turn(p);
    for (V3& n : nrm) n = turn(n);
}

void Mesh::Move(V3 d) {
    for (V3& p : pos) p = p + d;
}

// Scales about the origin, so a mesh that was moved first has its offset scaled too. A uniform
// positive k leaves the directions of the normals right, which is why they are not touched.
void Mesh::Scale(double k) {
    for (V3& p : pos) p = p * k;
}

void ProfileCurve(std::vector<ProfilePt>& out, ProfilePt a, ProfilePt b, ProfilePt c, ProfilePt d, int steps) {
    // Starts at 1 because the caller has already put point a in the list; curves can thus be
    // chained without repeating a point. At the last step t is exactly 1, so the curve ends on d
    // itself.
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const double k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
        out.push_back({k0 * a.r + k1 * b.r + k2 * c.r + k3 * d.r, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y,
                       i == steps && d.crease});
    }
}

// Sets one ring of segs vertices for each profile row and joins neighbouring rings with quads, so
// vertex j of row i has index i * segs + j. A row of radius 0 still gets segs vertices, all on one
// spot; the triangles that collapse there have no area and add nothing to the normals.
Mesh Lathe(const std::vector<ProfilePt>& prof, int segs, int material,
           const std::function<double(double, double, double)>& radius) {
    Mesh m;
    // A crease point is doubled: the band below ends on one copy, the band above starts on
    // the other, so the normals do not round the edge off.
    std::vector<ProfilePt> rows;
    for (size_t i = 0; i < prof.size(); ++i) {
        rows.push_back(prof[i]);
        // The first and last points are not doubled: they have a band on one side only, so there
        // is no edge to keep sharp.
        if (prof[i].crease && i > 0 && i + 1 < prof.size()) rows.push_back(prof[i]);
    }
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < segs; ++j) {
            const double a = 2 * M_PI * j / segs;
            double r = rows[size_t(i)].r;
            // Points on the axis skip the callback, so flutes or notches cannot pull the closed
            // ends of the solid open.
            if (radius && r > 0) r = radius(r, rows[size_t(i)].y, a);
            const V3 p{r * std::cos(a), rows[size_t(i)].y, -r * std::sin(a)};
            m.Add(p, p);
        }
    for (int i = 0; i + 1 < n; ++i) {
        // Two equal rows enclose no surface. Leaving the band out keeps the two copies of a crease
        // unconnected; the exact comparison works because the copies are identical.
        const bool doubled = rows[size_t(i)].r == rows[size_t(i + 1)].r && rows[size_t(i)].y == rows[size_t(i + 1)].y;
        if (doubled) continue;
        for (int j = 0; j < segs; ++j) {
            // The last segment wraps to vertex 0 and shares it, so the normals run smoothly over
            // the seam. With 48 segments, j = 47 joins 0.
            const int j1 = (j + 1) % segs;
            // Angles grow anticlockwise seen from above; going up the profile, this order
            // faces outwards.
            m.Quad(i * segs + j, i * segs + j1, (i + 1) * segs + j1, (i + 1) * segs + j, material);
        }
    }
    m.SmoothNormals();
    return m;
}

// Turns a half circle from the bottom pole to the top one. Half as many bands as segments gives
// both the same angular step: 48 segments and 24 bands are 7.5 degrees each.
Mesh Sphere(V3 c, double r, int material, int segs) {
    std::vector<ProfilePt> p;
    const int bands = segs / 2;
    for (int i = 0; i <= bands; ++i) {
        const double a = -M_PI / 2 + M_PI * i / bands;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // The cosine of a quarter turn comes out as a tiny non-zero number in floating point; an exact
    // 0 puts the poles on the axis.
    p.front().r = 0;
    p.back().r = 0;
    Mesh m = Lathe(p, segs, material);
    m.Move(c);
    // Move leaves loc alone, so without this copy loc would still be measured from the sphere's
    // own centre instead of the frame in which c is given.
    for (size_t i = 0; i < m.loc.size(); ++i) m.loc[i] = m.pos[i];
    return m;
}

namespace {
// A flat face of its own four vertices (outward when a, b, c, d go anticlockwise from outside).
void Face(Mesh& m, V3 a, V3 b, V3 c, V3 d, int material) {
    const int i = m.Add(a, a), j = m.Add(b, b), k = m.Add(c, c), l = m.Add(d, d);
    m.Quad(i, j, k, l, material);
}
}  // namespace

// The winding is fixed by the order of the arguments: ro above ri, y1 above y0 and a1 above a0.
// Swapping one pair turns the faces inwards, as nothing here corrects them afterwards.
Mesh RingBlock(double ri, double ro, double y0, double y1, double a0, double a1, int material, int steps) {
    Mesh m;
    auto at = [](double r, double y, double a) { return V3{r * std::cos(a), y, -r * std::sin(a)}; };
    // Curved faces share vertices along the arc so they stay round; the rest are flat.
    for (int pass = 0; pass < 2; ++pass) {
        const double r = pass == 0 ? ro : ri;
        // The inner wall's vertices follow the outer wall's, two for each of the steps + 1 angles.
        // With 8 steps the outer wall takes 0 to 17 and the inner one starts at 18.
        const int base = int(m.pos.size());
        for (int k = 0; k <= steps; ++k) {
            const double a = a0 + (a1 - a0) * k / steps;
            m.Add(at(r, y0, a), at(r, y0, a));
            m.Add(at(r, y1, a), at(r, y1, a));
        }
        for (int k = 0; k < steps; ++k) {
            const int b0 = base + 2 * k, b1 = base + 2 * k + 1, c0 = base + 2 * k + 2, c1 = base + 2 * k + 3;
            // The inner wall looks towards the axis, so its quads run the other way round.
            if (pass == 0)
                m.Quad(b0, c0, c1, b1, material);
            else
                m.Quad(b0, b1, c1, c0, material);
        }
    }
    // Top and bottom follow the same steps as the curved walls, so their edges meet without gaps.
    // Their vertices are not shared with the walls, which keeps the rims sharp.
    for (int k = 0; k < steps; ++k) {
        const double a = a0 + (a1 - a0) * k / steps, b = a0 + (a1 - a0) * (k + 1) / steps;
        Face(m, at(ri, y1, a), at(ro, y1, a), at(ro, y1, b), at(ri, y1, b), material);   // top
        Face(m, at(ri, y0, a), at(ri, y0, b), at(ro, y0, b), at(ro, y0, a), material);   // bottom
    }
    Face(m, at(ri, y0, a0), at(ro, y0, a0), at(ro, y1, a0), at(ri, y1, a0), material);
    Face(m, at(ri, y0, a1), at(ri, y1, a1), at(ro, y1, a1), at(ro, y0, a1), material);
    m.SmoothNormals();
    return m;
}

// Needs b smaller than half the shortest side; beyond that the inset corners pass each other and
// the faces turn over.
Mesh BevelBox(V3 lo, V3 hi, double b, int material) {
    // The box as a rounded slab: eight corner points pulled in by b on each face, joined by
    // bevel strips. Built as the hull of three inset boxes, face by face.
    Mesh m;
    const V3 c = (lo + hi) * 0.5;
    const V3 e = (hi - lo) * 0.5;
    // Point on the bevelled box for the corner signs (sx, sy, sz) and which axes stay full.
    auto P = [&](int sx, int sy, int sz, int full) {
        const double ex = full == 0 ? e.x : e.x - b, ey = full == 1 ? e.y : e.y - b, ez = full == 2 ? e.z : e.z - b;
        return V3{c.x + sx * ex, c.y + sy * ey, c.z + sz * ez};
    };
    // The six main faces.
    for (int s = -1; s <= 1; s += 2) {
        Face(m, P(s, -1, -s, 0), P(s, 1, -s, 0), P(s, 1, s, 0), P(s, -1, s, 0), material);          // x faces
        Face(m, P(-1, s, -s, 1), P(-1, s, s, 1), P(1, s, s, 1), P(1, s, -s, 1), material);          // y faces
        Face(m, P(-s, -1, s, 2), P(s, -1, s, 2), P(s, 1, s, 2), P(-s, 1, s, 2), material);          // z faces
    }
    // The twelve edge bevels join neighbouring faces; the eight corner triangles close them.
    for (int s1 = -1; s1 <= 1; s1 += 2)
        for (int s2 = -1; s2 <= 1; s2 += 2) {
            Face(m, P(s1, s2, -1, 0), P(s1, s2, 1, 0), P(s1, s2, 1, 1), P(s1, s2, -1, 1), material);  // along z
            Face(m, P(-1, s1, s2, 1), P(1, s1, s2, 1), P(1, s1, s2, 2), P(-1, s1, s2, 2), material);  // along x
            Face(m, P(s1, -1, s2, 2), P(s1, 1, s2, 2), P(s1, 1, s2, 0), P(s1, -1, s2, 0), material);  // along y
            for (int s3 = -1; s3 <= 1; s3 += 2) {
                const int i = m.Add(P(s1, s2, s3, 0), {}), j = m.Add(P(s1, s2, s3, 1), {}),
                          k = m.Add(P(s1, s2, s3, 2), {});
                m.Tri(i, j, k, material);
            }
        }
    // Winding of the strips and corners depends on the signs; face them out by their centre.
    for (size_t t = 0; t + 2 < m.tri.size(); t += 3) {
        const V3 a = m.pos[size_t(m.tri[t])], bb = m.pos[size_t(m.tri[t + 1])], cc = m.pos[size_t(m.tri[t + 2])];
        const V3 f = Cross(bb - a, cc - a);
        // The box is convex, so an outward normal points away from its centre c. A negative
        // product means the triangle faces inwards, and swapping two of its vertices reverses it.
        if (Dot(f, (a + bb + cc) * (1.0 / 3) - c) < 0) std::swap(m.tri[t + 1], m.tri[t + 2]);
    }
    // The corner triangles were added with an empty loc; this gives them their real points.
    for (size_t i = 0; i < m.loc.size(); ++i) m.loc[i] = m.pos[i];
    // Every face has its own vertices, so the normals stay flat.
    m.SmoothNormals();
    return m;
}

// Samples the signed distance to the outline on a square grid, turns it into a half thickness, and
// lays a front and a back sheet over the cells that lie inside. Walls then close the edge between
// the sheets. Time grows with grid points times outline points, because the distance is measured
// to each edge from each grid point.
Mesh Carve(const std::vector<Pt>& outline, const std::function<double(double, double)>& thickness, double bevel,
           double grid, int material, const std::function<double(double, double)>& dent) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Pt& p : outline) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // The extra points, with the shift by one step below, leave a border outside the outline. A
    // width of 10 at grid 1 gives 13 columns, from -1 to 11, so the border cells are never part of
    // the solid.
    const int nx = int(std::ceil((x1 - x0) / grid)) + 3, ny = int(std::ceil((y1 - y0) / grid)) + 3;
    x0 -= grid;
    y0 -= grid;
    // Signed distance to the outline, positive inside.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Pt a = outline[i], b = outline[j];
            // Counts crossings of a ray towards larger x. Comparing with > on both ends counts a
            // shared corner once and passes over horizontal edges, so the division never meets a
            // zero height.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    auto dist = [&](double x, double y) {
        double best = 1e9;
        for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Pt a = outline[j], b = outline[i];
            const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
            // A repeated outline point makes an edge of no length; t = 0 then measures the
            // distance to the point itself.
            double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            best = std::min(best, std::hypot(x - a.x - t * dx, y - a.y - t * dy));
        }
        return inside(x, y) ? best : -best;
    };
    std::vector<double> d(size_t(nx) * ny), h(size_t(nx) * ny);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x = x0 + i * grid, y = y0 + j * grid;
            const double dd = dist(x, y);
            d[size_t(j) * nx + i] = dd;
            double hh = 0;
            if (dd > 0) {
                const double u = std::min(dd / bevel, 1.0);
                // The edge follows a quarter ellipse: at half the bevel width u is 0.5 and the
                // height is 0.87 of the full half thickness; from the bevel width inwards it is
                // whole.
                hh = thickness(x, y) / 2 * std::sqrt(1 - (1 - u) * (1 - u));
                // The floor of 0.05 keeps the front and back sheets apart however deep the dent
                // is. The same height serves both sides, so a dent shows on both.
                if (dent) hh = std::max(0.05, hh - dent(x, y));
            }
            h[size_t(j) * nx + i] = hh;
        }
    Mesh m;
    std::vector<int> front(size_t(nx) * ny, -1), back(size_t(nx) * ny, -1);
    auto cellIn = [&](int i, int j) {
        if (i < 0 || j < 0 || i + 1 >= nx || j + 1 >= ny) return false;
        // All four corners must lie inside, so the solid stops up to about a cell short of the
        // outline, and parts narrower than a cell can vanish. A finer grid follows the outline
        // more closely.
        return d[size_t(j) * nx + i] > 0 && d[size_t(j) * nx + i + 1] > 0 && d[size_t(j + 1) * nx + i] > 0 &&
               d[size_t(j + 1) * nx + i + 1] > 0;
    };
    // Makes a vertex at its first use and hands the same one to the neighbouring cells. That
    // sharing is what lets SmoothNormals round the surface.
    auto vert = [&](int i, int j, int side) {
        std::vector<int>& idx = side > 0 ? front : back;
        int& v = idx[size_t(j) * nx + i];
        if (v < 0) {
            const V3 p{x0 + i * grid, y0 + j * grid, side * h[size_t(j) * nx + i]};
            v = m.Add(p, p);
        }
        return v;
    };
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            if (!cellIn(i, j)) continue;
            m.Quad(vert(i, j, 1), vert(i + 1, j, 1), vert(i + 1, j + 1, 1), vert(i, j + 1, 1), material);
            // The back sheet is seen from the other side, so its corners go in the opposite order.
            m.Quad(vert(i, j, -1), vert(i, j + 1, -1), vert(i + 1, j + 1, -1), vert(i + 1, j, -1), material);
        }
    // Must run before the walls are added: it recomputes all normals and would overwrite those set
    // for the rim.
    m.SmoothNormals();
    // The rim: where a cell has no neighbour, a wall joins front and back; its normals point
    // out of the outline.
    auto rimNormal = [&](int i, int j) {
        // Clamping leaves a neighbour on both sides for the differences below. Distance grows
        // inwards, so the negated slope points out of the solid.
        const int a = std::clamp(i, 1, nx - 2), b = std::clamp(j, 1, ny - 2);
        const double gx = d[size_t(b) * nx + a + 1] - d[size_t(b) * nx + a - 1];
        const double gy = d[size_t(b + 1) * nx + a] - d[size_t(b - 1) * nx + a];
        return Norm(V3{-gx, -gy, 0});
    };
    // The step from a to b must have the solid on its left, seen from the front, for the wall to
    // face outwards; the four calls below keep to that. Positions are copied before Add, which may
    // move the vertex storage.
    auto wall = [&](int ia, int ja, int ib, int jb) {
        const V3 fa = m.pos[size_t(vert(ia, ja, 1))], fb = m.pos[size_t(vert(ib, jb, 1))];
        const V3 ba = m.pos[size_t(vert(ia, ja, -1))], bb = m.pos[size_t(vert(ib, jb, -1))];
        const int p = m.Add(fa, fa), q = m.Add(fb, fb), r = m.Add(bb, bb), s = m.Add(ba, ba);
        m.nrm[size_t(p)] = m.nrm[size_t(s)] = rimNormal(ia, ja);
        m.nrm[size_t(q)] = m.nrm[size_t(r)] = rimNormal(ib, jb);
        m.Quad(p, s, r, q, material);
    };
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            if (!cellIn(i, j)) continue;
            if (!cellIn(i, j - 1)) wall(i, j, i + 1, j);
            if (!cellIn(i, j + 1)) wall(i + 1, j + 1, i, j + 1);
            if (!cellIn(i - 1, j)) wall(i, j + 1, i, j);
            if (!cellIn(i + 1, j)) wall(i + 1, j, i + 1, j + 1);
        }
    return m;
}

// The result has its origin at the target and z growing towards the eye. With a positive pitch, a
// point nearer the viewer lands lower on the screen and a higher point comes closer to the eye.
V3 Camera::ToView(V3 p) const {
    const V3 q = p - target;
    const double c = std::cos(pitch), s = std::sin(pitch);
    return {q.x, q.y * c - q.z * s, q.y * s + q.z * c};
}

V3 Camera::DirToView(V3 d) const {
    const double c = std::cos(pitch), s = std::sin(pitch);
    return {d.x, d.y * c - d.z * s, d.y * s + d.z * c};
}

// The later buffers take their size from depth, so depth must stay declared before them. The
// largest float as starting depth lets the first surface win.
Render::Render(int w_, int h_, int ss_, int ox_, int oy_)
    : w(w_), h(h_), ss(ss_), ox(ox_), oy(oy_), depth(size_t(w_ * ss_) * (h_ * ss_), std::numeric_limits<float>::max()),
      hit(depth.size(), -1), b1(depth.size()), b2(depth.size()) {}

void Render::Draw(const Mesh& m, const Camera& cam, const std::function<bool(int, V3)>& cut) {
    const int W = w * ss, H = h * ss;
    const bool persp = cam.distance > 0;
    struct P {
        double x, y, z;  // sample coordinates and depth
    };
    std::vector<P> pr(m.pos.size());
    for (size_t i = 0; i < m.pos.size(); ++i) {
        const V3 v = cam.ToView(m.pos[i]);
        double k = cam.scale, z = -v.z;
        if (persp) {
            // Here z is the distance in front of the eye and must stay above 0 for each vertex, as
            // no triangle is clipped at the eye. With distance 10 and scale 20, a point 2 units
            // nearer than the target has z = 8 and is drawn at 25 pixels a unit.
            z = cam.distance - v.z;
            k = cam.scale * cam.distance / z;
        }
        pr[i] = {(cam.cx - ox + v.x * k) * ss, (cam.cy - oy - v.y * k) * ss, z};
    }
    for (size_t t = 0; t + 2 < m.tri.size(); t += 3) {
        const P a = pr[size_t(m.tri[t])], b = pr[size_t(m.tri[t + 1])], c = pr[size_t(m.tri[t + 2])];
        const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Triangles seen edge-on are dropped, which also protects the divisions by area. The sign
        // is not tested: back faces are drawn too, so that a cut can show the inside.
        if (std::fabs(area) < 1e-12) continue;
        const int xa = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}) - 0.5)));
        const int xb = std::min(W - 1, int(std::ceil(std::max({a.x, b.x, c.x}) + 0.5)));
        const int ya = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}) - 0.5)));
        const int yb = std::min(H - 1, int(std::ceil(std::max({a.y, b.y, c.y}) + 0.5)));
        if (xa > xb || ya > yb) continue;
        const int material = m.mat[t / 3];
        for (int y = ya; y <= yb; ++y)
            for (int x = xa; x <= xb; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Dividing by the signed area makes the weights positive inside the triangle for
                // either winding.
                double l1 = ((px - a.x) * (c.y - a.y) - (py - a.y) * (c.x - a.x)) / area;
                double l2 = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / area;
                double l0 = 1 - l1 - l2;
                if (l0 < 0 || l1 < 0 || l2 < 0) continue;
                double z;
                if (persp) {
                    // Perspective-correct weights: interpolate 1/z.
                    const double q0 = l0 / a.z, q1 = l1 / b.z, q2 = l2 / c.z, s = q0 + q1 + q2;
                    // Halfway on screen between depths 1 and 3, the sums are 0.5 and 0.167, so z
                    // is 1.5 and the far vertex weighs 0.25, not 0.5.
                    z = 1 / s;
                    l1 = q1 * z;
                    l2 = q2 * z;
                    l0 = 1 - l1 - l2;
                } else {
                    z = l0 * a.z + l1 * b.z + l2 * c.z;
                }
                const size_t k = size_t(y) * W + x;
                if (z >= depth[k]) continue;
                // A sample that is cut away leaves the buffers untouched, so whatever lies behind
                // it, such as the far inner wall, can still be seen there.
                if (cut) {
                    const V3 lp = m.loc[size_t(m.tri[t])] * l0 + m.loc[size_t(m.tri[t + 1])] * l1 +
                                  m.loc[size_t(m.tri[t + 2])] * l2;
                    if (cut(material, lp)) continue;
                }
                depth[k] = float(z);
                // Only two weights are stored, since the third is 1 minus their sum.
                hit[k] = int(t / 3);
                b1[k] = float(l1);
                b2[k] = float(l2);
            }
    }
}

// Colour is averaged over the covered samples alone and coverage goes into alpha, so edges do not
// darken: with 8 of 16 samples hit, alpha is 0.5 and the colour keeps its full strength. The alpha
// returned by shade is not used.
std::vector<Rgba> Render::Shade(const Mesh& m, const Camera& cam,
                                const std::function<Rgba(const Surface&)>& shade) const {
    const int W = w * ss;
    std::vector<Rgba> out(size_t(w) * h);
    const V3 eye{0, 0, cam.distance};
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            double r = 0, g = 0, b = 0, cover = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const size_t k = size_t(py * ss + j) * W + px * ss + i;
                    const int t = hit[k];
                    if (t < 0) continue;
                    const int ia = m.tri[size_t(t) * 3], ib = m.tri[size_t(t) * 3 + 1], ic = m.tri[size_t(t) * 3 + 2];
                    const double l1 = b1[k], l2 = b2[k], l0 = 1 - l1 - l2;
                    Surface s;
                    s.world = m.pos[size_t(ia)] * l0 + m.pos[size_t(ib)] * l1 + m.pos[size_t(ic)] * l2;
                    s.loc = m.loc[size_t(ia)] * l0 + m.loc[size_t(ib)] * l1 + m.loc[size_t(ic)] * l2;
                    s.n = Norm(cam.DirToView(m.nrm[size_t(ia)] * l0 + m.nrm[size_t(ib)] * l1 + m.nrm[size_t(ic)] * l2));
                    const V3 v = cam.ToView(s.world);
                    s.toEye = cam.distance > 0 ? Norm(eye - v) : V3{0, 0, 1};
                    const V3 face = cam.DirToView(
                        Cross(m.pos[size_t(ib)] - m.pos[size_t(ia)], m.pos[size_t(ic)] - m.pos[size_t(ia)]));
                    // The flat face decides this, not the smooth normal, which can tilt away from
                    // the eye on a front face. Only the sign counts, so the length of face does
                    // not matter.
                    s.inside = Dot(face, s.toEye) < 0;
                    if (s.inside) s.n = s.n * -1;
                    // A smooth normal may lean away from the eye at the silhouette: bend it back.
                    if (Dot(s.n, s.toEye) < 0.02) s.n = Norm(s.n + s.toEye * (0.02 - Dot(s.n, s.toEye)));
                    s.mat = m.mat[size_t(t)];
                    const Rgba c = shade(s);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    cover += 1;
                }
            Rgba& o = out[size_t(py) * w + px];
            if (cover > 0) o = {float(r / cover), float(g / cover), float(b / cover), float(cover / (ss * ss))};
        }
    return out;
}

// The light directions are fixed in view space, so the lights stay put while a piece turns. Normal
// and eye direction must be unit vectors. The fill light adds to the diffuse part only and makes
// no highlight.
Lit Light(const Surface& s, double shininess) {
    static const V3 key = Norm({-0.7, 0.62, 0.5});
    static const V3 fill = Norm({0.8, 0.1, 0.4});
    const double d = std::max(0.0, Dot(s.n, key)) + 0.18 * std::max(0.0, Dot(s.n, fill));
    const V3 half = Norm(key + s.toEye);
    const double sp = std::pow(std::max(0.0, Dot(s.n, half)), shininess);
    return {d, sp};
}
