// The language screen and the lesson menu (placeholder pictures until the real ones come).
#include "draw.h"
#include "sets.h"

bool MakeMenuSet(const std::string& dir) {
    SpriteSet s;
    s.pal.Ramp(0, 1, {0, 0, 0}, {0, 0, 0});
    s.pal.Ramp(1, 100, {10, 20, 60}, {60, 110, 200});
    s.pal.Ramp(172, 16, {255, 230, 120}, {255, 200, 40});
    s.pal.Ramp(204, 5, {120, 200, 255}, {90, 170, 240});
    s.pal.Set8(209, 30, 50, 110);
    s.pal.Ramp(240, 16, {235, 235, 235}, {200, 200, 200});
    Pic bg(320, 200, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) bg.at(x, y) = int16_t(y < 102 ? 1 + y * 99 / 101 : 209);
    const int zones[5][2] = {{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}};
    for (auto& z : zones) bg.Fill(z[0], 120, z[1], 140, 240);
    bg.Fill(0, 150, 319, 157, 209);
    s.Add(1, bg);
    Pic ptr(9, 9);
    for (int i = 0; i < 9; ++i) {
        ptr.at(4, i) = 240;
        ptr.at(i, 4) = 240;
    }
    s.Add(2, ptr);
    return WriteSet(dir, "_menu", s);
}
