// What the board's screens and the menu share: wooden panels, frames, crops and the
// program's own font for the lettering.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "board_art.h"
#include "draw.h"

namespace board_art {

// The header is five bytes: 8 and 8, the glyph count n, and two bytes not read here. Then come 64
// pixel bytes and one width byte for each glyph, so 62 glyphs need at least 5 + 62 * 65 = 4035
// bytes. An unreadable file leaves b empty and gives false.
bool PackedFont::Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    b.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (b.size() < 5 || b[0] != 8 || b[1] != 8) return false;
    n = b[2];
    return b.size() >= 5 + size_t(n) * 65;
}

// Digits are glyphs 0 to 9, capitals 10 to 35 and small letters 36 to 61; -1 makes Width and Ink
// treat the character as blank.
int PackedFont::Glyph(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return 10 + ch - 'A';
    if (ch >= 'a' && ch <= 'z') return 36 + ch - 'a';
    return -1;
}

// The widths lie behind the pixels of all glyphs. A character without a glyph, such as a space,
// still advances 8 pixels.
int PackedFont::Width(char ch) const {
    const int g = Glyph(ch);
    return g < 0 || g >= n ? 8 : b[5 + 64 * size_t(n) + size_t(g)];
}

int PackedFont::Width(const std::string& s) const {
    int w = 0;
    for (char ch : s) w += Width(ch);
    return w;
}

// The pixels run row by row across all glyphs side by side, n * 8 bytes a row. With n = 62, glyph
// 2 at x 3, y 1 is byte 5 + 496 + 16 + 3 = 520.
bool PackedFont::Ink(char ch, int x, int y) const {
    const int g = Glyph(ch);
    return g >= 0 && g < n && x >= 0 && x < 8 && y >= 0 && y < 8 && b[5 + size_t(y) * n * 8 + size_t(g) * 8 + x] != 0;
}

// The whole shadow is painted before the ink, one pixel right and down, so no letter's shadow
// covers its neighbour. A negative shadow skips that pass.
void PackedFont::Draw(Pic& p, int x, int y, const std::string& s, int16_t ink, int16_t shadow) const {
    for (int pass = shadow < 0 ? 1 : 0; pass < 2; ++pass) {
        int at = x;
        for (char ch : s) {
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i)
                    if (Ink(ch, i, j)) {
                        const int px = at + i + (pass ? 0 : 1), py = y + j + (pass ? 0 : 1);
                        if (px >= 0 && py >= 0 && px < p.w && py < p.h) p.at(px, py) = pass ? ink : shadow;
                    }
            at += Width(ch);
        }
    }
}

// Swapping x and y turns the grain by a right angle. With lo 3 and hi 5, a grain of 0.5 gives 3 +
// int(1.5) = 4; the clamp keeps a grain of 1 at 5.
int16_t WoodAt(double x, double y, uint32_t seed, bool alongX, int lo, int hi, double scale) {
    const double g = alongX ? WoodGrain(x, y, seed, scale) : WoodGrain(y, x, seed, scale);
    return int16_t(lo + std::clamp(int(g * (hi - lo + 1)), 0, hi - lo));
}

void Panel(Pic& p, int x1, int y1, int x2, int y2, const Mitre& m, uint32_t seed) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            bool alongX = m.alongX;
            if (m.left > 0) {
                // Distances are measured in border widths, which puts the joint on the corner's
                // diagonal even when the borders differ. With left 10 and top 20, a pixel 5 in and
                // 8 down has 0.5 against 0.4 and belongs to the top rail.
                const double dl = double(x - x1) / m.left, dr = double(x2 - x) / m.right;
                const double dt = double(y - y1) / m.top, db = double(y2 - y) / m.bottom;
                alongX = std::min(dt, db) < std::min(dl, dr);
            }
            p.at(x, y) = WoodAt(x, y, seed + (alongX ? 1 : 0), alongX, kFrame + 3, kFrame + 5, 1.4);
        }
    // Light falls from the upper left.
    p.Fill(x1, y1, x2, y1, kFrame + 8);
    p.Fill(x1, y1, x1, y2, kFrame + 8);
    p.Fill(x1 + 1, y1 + 1, x2 - 1, y1 + 1, kFrame + 7);
    p.Fill(x1 + 1, y1 + 1, x1 + 1, y2 - 1, kFrame + 7);
    // The dark edges come after the light ones and so take the two corners they share.
    p.Fill(x1, y2, x2, y2, kFrame);
    p.Fill(x2, y1, x2, y2, kFrame);
    p.Fill(x1 + 1, y2 - 1, x2 - 1, y2 - 1, kFrame + 1);
    p.Fill(x2 - 1, y1 + 1, x2 - 1, y2 - 1, kFrame + 1);
}

void Box(Pic& p, int x1, int y1, int x2, int y2, int16_t c) {
    p.Fill(x1, y1, x2, y1, c);
    p.Fill(x1, y2, x2, y2, c);
    p.Fill(x1, y1, x1, y2, c);
    p.Fill(x2, y1, x2, y2, c);
}

// The dark outline lies one pixel outside the given rectangle, so the picture needs that margin.
void Fillet(Pic& p, int x1, int y1, int x2, int y2) {
    Box(p, x1 - 1, y1 - 1, x2 + 1, y2 + 1, kFrame);
    Box(p, x1, y1, x2, y2, kGilt + 3);
    p.Fill(x1, y1, x2, y1, kGilt + 4);
    p.Fill(x1, y1, x1, y2, kGilt + 4);
}

// Both corners belong to the crop: x1 = 3 and x2 = 5 give a width of 3.
Pic Crop(const Pic& p, int x1, int y1, int x2, int y2) {
    Pic c(x2 - x1 + 1, y2 - y1 + 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) c.at(x - x1, y - y1) = p.get(x, y);
    return c;
}

}  // namespace board_art
