/*
 * Unpacks a sprite set and lays its sprites out in rows on one RGB picture, written as a PNG. Each
 * sprite is first drawn on its own 320 x 200 screen to find its bounding box. A layout pass then
 * fixes every position, since the picture's height must be known before its buffer is made, and a
 * last pass paints.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "platform/png.h"
#include "sprite_set.h"

bool ContactSheet(const std::string& setPath, const std::string& pngPath) {
    Palette pal;
    std::vector<std::vector<uint8_t>> runs;
    if (!ReadSet(setPath, pal, runs)) return false;
    // One drawn sprite and the inclusive box of its painted pixels; negative screen values are
    // unpainted.
    struct Cell {
        std::vector<int16_t> screen;
        int x1, y1, x2, y2;
    };
    std::vector<Cell> cells;
    // Entry 0 is skipped, so cells[i] holds set entry i + 1.
    for (size_t i = 1; i < runs.size(); ++i) {
        // The box starts inside out, so a sprite with no painted pixel keeps x2 at -1, which later
        // marks it as blank.
        Cell c{{}, 320, 200, -1, -1};
        DrawRuns(runs[i], 0, 0, c.screen);
        for (int o = 0; o < 64000; ++o)
            if (c.screen[size_t(o)] >= 0) {
                c.x1 = std::min(c.x1, o % 320);
                c.x2 = std::max(c.x2, o % 320);
                c.y1 = std::min(c.y1, o / 320);
                c.y2 = std::max(c.y2, o / 320);
            }
        cells.push_back(std::move(c));
    }
    // Big sprites get a row of their own at 1x; small ones sit in a grid at 3x.
    const int W = 980;
    std::vector<uint8_t> rgb;
    int H = 0, x = 0, y = 0, rowH = 0;
    struct Place {
        size_t i;
        int x, y, s;
    };
    std::vector<Place> places;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const int w = c.x2 < 0 ? 8 : c.x2 - c.x1 + 1, h = c.x2 < 0 ? 8 : c.y2 - c.y1 + 1;
        const int s = w > 100 || h > 100 ? 1 : 3;
        // A 40 x 30 sprite at 3x advances x by 128, so seven fit before 896 + 128 passes 980 and a
        // new row starts.
        if (x + w * s + 8 > W) {
            x = 0;
            y += rowH + 8;
            rowH = 0;
        }
        // The 12 rows above the picture leave room for its dots, drawn 8 rows above it.
        places.push_back({i, x + 4, y + 12, s});
        x += std::max(w * s, 24) + 8;
        rowH = std::max(rowH, h * s + 12);
    }
    H = y + rowH + 8;
    rgb.assign(size_t(W) * H * 3, 70);
    // Palette strip at the bottom is left out; the numbers come as small tick marks.
    for (const Place& p : places) {
        const Cell& c = cells[p.i];
        // A blank sprite keeps its 8 x 8 place in the layout but nothing is painted there.
        if (c.x2 < 0) continue;
        // a number as dots: one dot per sprite number's ten, for orientation
        for (int k = 0; k <= int(p.i + 1) && k < 40; ++k)
            for (int d = 0; d < 2; ++d) {
                const size_t o = (size_t(p.y - 8 + d) * W + p.x + k * 3) * 3;
                if (o + 2 < rgb.size()) rgb[o] = 255, rgb[o + 1] = 220, rgb[o + 2] = (k + 1) % 5 == 0 ? 0 : 255;
            }
        for (int yy = c.y1; yy <= c.y2; ++yy)
            for (int xx = c.x1; xx <= c.x2; ++xx) {
                const int16_t v = c.screen[size_t(yy) * 320 + xx];
                for (int j = 0; j < p.s; ++j)
                    for (int i = 0; i < p.s; ++i) {
                        const int X = p.x + (xx - c.x1) * p.s + i, Y = p.y + (yy - c.y1) * p.s + j;
                        if (X >= W || Y >= H) continue;
                        const size_t o = (size_t(Y) * W + X) * 3;
                        if (v < 0) {
                            // Unpainted pixels show a checkerboard of 4-pixel squares, lighter
                            // than the sheet's 70 grey, so the cropped box stays visible.
                            const bool dark = ((X / 4) + (Y / 4)) % 2;
                            rgb[o] = rgb[o + 1] = rgb[o + 2] = dark ? 90 : 110;
                        } else {
                            const auto col = pal.Rgb8(v);
                            rgb[o] = uint8_t(col[0]), rgb[o + 1] = uint8_t(col[1]), rgb[o + 2] = uint8_t(col[2]);
                        }
                    }
            }
    }
    return WritePngRgb(pngPath, W, H, rgb);
}
