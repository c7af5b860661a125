// A small software renderer for the turning pieces, the turning board and the intro stage:
// triangle meshes rasterised with a depth buffer on a fine grid (several samples a pixel),
// shaded per sample by the caller, then averaged down to anti-aliased pixels.
#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "draw.h"

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Len(V3 a) { return std::sqrt(Dot(a, a)); }
inline V3 Norm(V3 a) {
    const double l = Len(a);
    return l > 0 ? a * (1 / l) : V3{0, 0, 1};
}

// A mesh: world positions and normals, and each vertex's point in its own part's frame
// (`loc`, for carving and patterns that must turn with the part). Triangles wind so that
// their front faces look out of the solid.
struct Mesh {
    std::vector<V3> pos, nrm, loc;
    std::vector<int> tri;  // three vertex indexes each
    std::vector<int> mat;  // a material per triangle
    int Add(V3 p, V3 loc_) {
        pos.push_back(p);
        nrm.push_back({});
        loc.push_back(loc_);
        return int(pos.size()) - 1;
    }
    void Tri(int a, int b, int c, int m) {
        tri.insert(tri.end(), {a, b, c});
        mat.push_back(m);
    }
    void Quad(int a, int b, int c, int d, int m) {
        Tri(a, b, c, m);
        Tri(a, c, d, m);
    }
    void Append(const Mesh& o);
    // Vertex normals from the area-weighted faces around each vertex; vertices that are
    // separate (a crease, a flat face) keep separate normals.
    void SmoothNormals();
    // Turns about the vertical axis, then moves; `loc` stays.
    void TurnY(double angle);
    void Move(V3 d);
    void Scale(double k);
};

// A point of a lathe profile: radius r at height y. A crease starts a new band of normals.
struct ProfilePt {
    double r, y;
    bool crease = false;
};
// The solid of revolution of a profile given from the bottom centre up to the top centre.
// `radius`, when given, changes the radius by height and angle (flutes, notches).
Mesh Lathe(const std::vector<ProfilePt>& profile, int segments, int material,
           const std::function<double(double r, double y, double angle)>& radius = nullptr);
// A profile made from a smooth path: the points of a cubic Bezier, without its first point.
void ProfileCurve(std::vector<ProfilePt>& out, ProfilePt a, ProfilePt b, ProfilePt c, ProfilePt d, int steps);
// A sphere of lathe bands.
Mesh Sphere(V3 centre, double radius, int material, int segments = 48);
// A block of an annulus: radii ri..ro, heights y0..y1, angles a0..a1 (a merlon).
Mesh RingBlock(double ri, double ro, double y0, double y1, double a0, double a1, int material, int steps = 8);
// A box with a bevel of width b on every edge.
Mesh BevelBox(V3 lo, V3 hi, double b, int material);
// A slab cut from a silhouette in the x-y plane (points counter-clockwise), thickness given
// by point, with rounded edges of the given width: the sides swell out like carved wood.
// `dent` lowers the surface (eyes, nostrils, grooves).
Mesh Carve(const std::vector<Pt>& outline, const std::function<double(double x, double y)>& thickness,
           double bevel, double grid, int material, const std::function<double(double x, double y)>& dent = nullptr);

// The eye: it looks at `target` from the elevation `pitch` (radians, above the horizon), at
// `distance` (0 for a parallel view); `scale` pixels a unit at the target, which lands on
// screen at (cx, cy).
struct Camera {
    V3 target;
    double pitch = 0.2, distance = 0, scale = 1, cx = 0, cy = 0;
    V3 ToView(V3 world) const;
    V3 DirToView(V3 d) const;
};

// What the shading function is told about a visible sample.
struct Surface {
    V3 world, loc;  // the point in the world and in its part
    V3 n;           // unit normal in view space (x right, y up, z towards the eye)
    V3 toEye;       // unit vector from the point to the eye, view space
    int mat;
    bool inside;    // a back face seen through a cut
};

struct Render {
    int w, h, ss;                  // pixels and samples per pixel side
    int ox = 0, oy = 0;            // the screen pixel of the render's top-left corner
    std::vector<float> depth;
    std::vector<int> hit;          // triangle index, -1 for none
    std::vector<float> b1, b2;     // barycentrics of vertices 1 and 2
    Render(int w_, int h_, int ss_, int ox_ = 0, int oy_ = 0);
    // Rasterises the mesh (several calls add up). Samples of a material for which `cut`
    // holds at the part's point are left out.
    void Draw(const Mesh& m, const Camera& cam, const std::function<bool(int mat, V3 loc)>& cut = nullptr);
    // Shades every covered sample and averages each pixel: colour and coverage.
    std::vector<Rgba> Shade(const Mesh& m, const Camera& cam, const std::function<Rgba(const Surface&)>& shade) const;
};

// Blinn-Phong light of a sample: the key light from the upper left in front, a weak fill
// from the right. Returns diffuse (0..1+) and specular parts.
struct Lit {
    double diffuse, specular;
};
Lit Light(const Surface& s, double shininess);
