// The board screen and its family (placeholder pictures until the real ones come).
#include "draw.h"
#include "sets.h"

namespace {
Palette BoardPalette() {
    Palette p;
    p.Set8(0, 0, 0, 0);
    p.Set8(5, 90, 160, 90);
    p.Ramp(25, 4, {255, 255, 160}, {200, 200, 120});
    p.Ramp(69, 4, {240, 240, 240}, {180, 180, 180});
    p.Ramp(102, 3, {255, 220, 80}, {220, 180, 60});
    p.Set8(105, 40, 60, 120);
    p.Set8(115, 230, 60, 60);
    p.Set8(120, 222, 190, 140);  // light square
    p.Set8(121, 150, 100, 60);   // dark square
    p.Set8(122, 90, 60, 40);     // frame
    p.Set8(123, 250, 250, 245);  // white piece
    p.Set8(124, 30, 30, 30);     // black piece
    p.Set8(125, 120, 120, 130);  // icon
    return p;
}

Pic BoardSide(int ox) {
    Pic bg(320 - ox, 200, 122);
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) {
            const int x = 134 + 22 * f - ox, y = 10 + 22 * (7 - r);
            bg.Fill(x, y, x + 22, y + 22, int16_t((r + f) % 2 ? 120 : 121));
        }
    return bg;
}
}  // namespace

bool MakeBoardFamily(const std::string& dir) {
    SpriteSet b;
    b.pal = BoardPalette();
    Pic full(320, 200, 122);
    full.Blit(BoardSide(0), 0, 0);
    full.Fill(0, 0, 114, 75, 122);
    full.Fill(9, 82, 102, 186, 0);
    const int icons[5][4] = {{5, 40, 48, 65}, {51, 40, 75, 65}, {80, 40, 104, 65}, {51, 11, 75, 36}, {80, 11, 104, 36}};
    for (auto& i : icons) full.Fill(i[0], i[1], i[2], i[3], 125);
    b.Add(1, full);
    for (int code = 2; code <= 13; ++code) {
        Pic p(22, 22);
        const int16_t c = code >= 8 ? 123 : 124;
        for (int y = 4; y < 19; ++y)
            for (int x = 4; x < 19; ++x)
                if ((x - 11) * (x - 11) + (y - 11) * (y - 11) < 49) p.at(x, y) = c;
        b.Add(code, p);
    }
    for (int k = 0; k < 5; ++k) {
        Pic p(icons[k][2] - icons[k][0] + 1, icons[k][3] - icons[k][1] + 1, 105);
        b.Add(14 + k, p);
    }
    Pic ptr(9, 9);
    for (int i = 0; i < 9; ++i) ptr.at(4, i) = ptr.at(i, 4) = 102;
    b.Add(20, ptr);
    if (!WriteSet(dir, "_board", b)) return false;

    SpriteSet ms;
    ms.pal = b.pal;
    ms.Add(20, ptr);
    if (!WriteSet(dir, "_ms", ms)) return false;

    SpriteSet cord;
    cord.pal = b.pal;
    cord.Add(1, BoardSide(114));
    if (!WriteSet(dir, "_cord", cord)) return false;

    SpriteSet l1;
    l1.pal = b.pal;
    l1.Add(3, full);
    l1.Add(19, ptr);
    if (!WriteSet(dir, "_l1", l1)) return false;
    SpriteSet nob;
    nob.pal = b.pal;
    nob.Add(1, BoardSide(110));
    if (!WriteSet(dir, "_nob", nob)) return false;
    SpriteSet nomi;
    nomi.pal = b.pal;
    nomi.Add(19, ptr);
    return WriteSet(dir, "_nomi", nomi);
}
