// The visible screen as a PNG file: the headless runs' and the tests' pictures.
#include <vector>

#include "platform/png.h"
#include "platform/video.h"

bool VidWritePng(const std::string& path, int scale) {
    if (scale < 1) scale = 1;
    const int w = kScreenW * scale, h = kScreenH * scale;
    const auto& visible = VidPicture();
    const auto colours = VidPixelColours(0, 8, 16);
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colours[visible[(y / scale) * kScreenW + x / scale]];
            for (int k = 0; k < 3; ++k) rgb[(size_t(y) * w + x) * 3 + k] = uint8_t(c >> (8 * k));
        }
    return WritePngRgb(path, w, h, rgb);
}
