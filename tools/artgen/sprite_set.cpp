/*
 * Packs indexed pictures into a set file and reads such files back. A picture becomes runs of
 * opaque pixels, each placed by its step from the end of the run before, on rows of 320. An entry
 * is the picture's size followed by its runs; Write puts the palette in entry 0 and an offset
 * table in front. ReadSet strips the sizes again, leaving run data that DrawRuns can replay.
 */
#include "sprite_set.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

// Components are clamped, but the index is not: i must be 0 to 255.
void Palette::Set(int i, int r, int g, int b) {
    c[size_t(i) * 3] = uint8_t(std::clamp(r, 0, 63));
    c[size_t(i) * 3 + 1] = uint8_t(std::clamp(g, 0, 63));
    c[size_t(i) * 3 + 2] = uint8_t(std::clamp(b, 0, 63));
}

void Palette::Set8(int i, int r, int g, int b) {
    auto six = [](int v) { return int(std::lround(std::clamp(v, 0, 255) * 63.0 / 255.0)); };
    Set(i, six(r), six(g), six(b));
}

void Palette::Ramp(int first, int n, std::array<int, 3> a, std::array<int, 3> b) {
    for (int k = 0; k < n; ++k) {
        // Both end colours are included, and a ramp of one entry takes colour a instead of
        // dividing by zero. Three entries from 0 to 255 pass through 0, 127 and 255 before
        // rounding to 6 bits.
        const double t = n == 1 ? 0.0 : double(k) / (n - 1);
        Set8(first + k, int(a[0] + (b[0] - a[0]) * t), int(a[1] + (b[1] - a[1]) * t), int(a[2] + (b[2] - a[2]) * t));
    }
}

std::array<int, 3> Palette::Rgb8(int i) const {
    // Whole-number division maps 63 to 255 exactly but does not undo Set8 everywhere: 128 is
    // stored as 32 and comes back as 129.
    return {c[size_t(i) * 3] * 255 / 63, c[size_t(i) * 3 + 1] * 255 / 63, c[size_t(i) * 3 + 2] * 255 / 63};
}

void Pic::Fill(int x1, int y1, int x2, int y2, int16_t col) {
    for (int y = std::max(0, y1); y <= std::min(h - 1, y2); ++y)
        for (int x = std::max(0, x1); x <= std::min(w - 1, x2); ++x) at(x, y) = col;
}

void Pic::Blit(const Pic& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) {
            const int16_t v = src.get(i, j);
            if (v >= 0 && x + i >= 0 && x + i < w && y + j >= 0 && y + j < h) at(x + i, y + j) = v;
        }
}

int Pic::Opaque() const { return int(std::count_if(px.begin(), px.end(), [](int16_t v) { return v >= 0; })); }

// Each run is a 16-bit step, low byte first, a length byte and the colours. With no offset, pixels
// at (0, 0), (1, 0) and (0, 1) give a run of 2 at step 0, then a run of 1 at step 318, as the
// first ended at 2 and the next row starts at 320.
std::vector<uint8_t> EncodeRuns(const Pic& pic, int dx, int dy) {
    std::vector<uint8_t> out;
    auto put16 = [&](uint32_t v) {
        out.push_back(uint8_t(v & 0xFF));
        out.push_back(uint8_t(v >> 8));
    };
    // Opaque pixels by their offset from the drawing position; runs join across rows when
    // the picture is as wide as the screen.
    long cur = 0;
    bool any = false;
    std::vector<uint8_t> run;
    long runStart = -1;
    auto flush = [&]() {
        if (run.empty()) return;
        put16(uint32_t(runStart - cur));
        out.push_back(uint8_t(run.size()));
        out.insert(out.end(), run.begin(), run.end());
        cur = runStart + long(run.size());
        run.clear();
        any = true;
    };
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            const int16_t v = pic.get(x, y);
            if (v < 0) continue;
            const long off = long(dy + y) * 320 + (dx + x);
            // The length has one byte, so a longer stretch is split at 255 and the next run
            // follows with step 0.
            if (run.empty() || off != runStart + long(run.size()) || run.size() == 255) {
                flush();
                runStart = off;
            }
            run.push_back(uint8_t(v));
        }
    // The last run has no later pixel to push it out.
    flush();
    if (!any) {  // an empty sprite still needs a step before its end mark
        put16(1);
        out.push_back(0);
    }
    put16(65535);
    return out;
}

void SpriteSet::Reserve(int count) {
    if (int(entries.size()) < count) entries.resize(size_t(count));
}

// Giving a number again replaces the earlier sprite. Number 0 is no use for a picture, since Write
// puts the palette there.
void SpriteSet::Add(int n, const Pic& pic, int dx, int dy) {
    Reserve(n + 1);
    std::vector<uint8_t> e{uint8_t(pic.w & 0xFF), uint8_t(pic.w >> 8), uint8_t(pic.h & 0xFF), uint8_t(pic.h >> 8)};
    const std::vector<uint8_t> runs = EncodeRuns(pic, dx, dy);
    e.insert(e.end(), runs.begin(), runs.end());
    entries[size_t(n)] = std::move(e);
}

bool SpriteSet::Write(const std::string& path, std::string& error) const {
    // Works on a copy, so filling in the palette and the empty sprites leaves the set itself
    // unchanged.
    std::vector<std::vector<uint8_t>> all = entries;
    if (all.empty()) all.resize(1);
    all[0].assign(pal.c.begin(), pal.c.end());
    // Size 0 x 0 followed by the same bytes that EncodeRuns gives for a picture without opaque
    // pixels.
    const std::vector<uint8_t> empty{0, 0, 0, 0, 1, 0, 0, 0xFF, 0xFF};
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].empty()) all[i] = empty;
    std::vector<uint8_t> file;
    const uint32_t n = uint32_t(all.size());
    file.push_back(uint8_t(n & 0xFF));
    file.push_back(uint8_t(n >> 8));
    // Data begins after the 2-byte count and 4 bytes an entry. With 3 entries the palette is at 14
    // and sprite 1 at 14 + 768 = 782.
    uint32_t at = 2 + 4 * n;
    for (const auto& e : all) {
        for (int k = 0; k < 4; ++k) file.push_back(uint8_t(at >> (8 * k)));
        at += uint32_t(e.size());
    }
    for (const auto& e : all) file.insert(file.end(), e.begin(), e.end());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary);
    if (!f || !f.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool ReadSet(const std::string& path, Palette& pal, std::vector<std::vector<uint8_t>>& runs) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 2) return false;
    const uint32_t n = b[0] | b[1] << 8;
    if (n < 1 || 2 + 4 * size_t(n) > b.size()) return false;
    std::vector<uint32_t> off(n);
    for (uint32_t i = 0; i < n; ++i) {
        off[i] = b[2 + 4 * i] | b[3 + 4 * i] << 8 | b[4 + 4 * i] << 16 | uint32_t(b[5 + 4 * i]) << 24;
        // Entry 0 must have room for the palette and the others for their 4 size bytes. The
        // outputs are not touched until all offsets have passed.
        if (size_t(off[i]) + (i ? 4 : 768) > b.size()) return false;
    }
    std::copy(b.begin() + off[0], b.begin() + off[0] + 768, pal.c.begin());
    runs.assign(n, {});
    for (uint32_t i = 1; i < n; ++i) {
        // An entry ends where the next begins, or at the end of the file if it is last or the next
        // offset does not lie higher.
        const size_t end = i + 1 < n && off[i + 1] > off[i] ? off[i + 1] : b.size();
        runs[i].assign(b.begin() + off[i] + 4, b.begin() + std::max<size_t>(end, off[i] + 4));
    }
    return true;
}

void DrawRuns(const std::vector<uint8_t>& r, int x, int y, std::vector<int16_t>& screen) {
    // Keeps what is already on a full-size screen, so sprites can be drawn over one another.
    screen.resize(64000, -1);
    uint32_t off = uint16_t(y * 320 + x);
    size_t p = 0;
    while (p + 2 <= r.size()) {
        const uint32_t sum = off + (r[p] | r[p + 1] << 8);
        p += 2;
        // The end mark 65535 pushes an offset above 0 over the limit and stops here; at offset 0
        // the data running out does it.
        if (sum > 65535 || p >= r.size()) return;
        off = sum;
        const uint8_t len = r[p++];
        for (int i = 0; i < len && p < r.size(); ++i, ++p) {
            const uint16_t o = uint16_t(off + i);
            // Offsets wrap at 16 bits, and those past the last row are dropped. There is no
            // clipping at the right edge: a run that passes column 319 goes on in the next row.
            if (o < 64000) screen[o] = r[p];
        }
        off = uint16_t(off + len);
    }
}
