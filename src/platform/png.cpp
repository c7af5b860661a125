/*
 * Writes 8-bit RGB or RGBA pixels through libpng; both public functions hand their channel count
 * to one shared writer.
 */
#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {
bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& px, int channels) {
    // A longer buffer is accepted and its tail ignored. The casts make the product size_t, since
    // int could overflow on large pictures.
    if (w <= 0 || h <= 0 || px.size() < size_t(w) * size_t(h) * size_t(channels)) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in any later call frees its
    // structures and returns false, while f closes the file.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f.get());
    const int type = channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, w, h, 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, const_cast<png_bytep>(px.data() + size_t(y) * w * channels));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WritePngRgb(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
    return WritePng(path, w, h, rgb, 3);
}

bool WritePngRgba(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    return WritePng(path, w, h, rgba, 4);
}
