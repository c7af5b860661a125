// Sprite set files: a palette and numbered sprites of opaque pixel runs.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// 256 colours of 6-bit components.
struct Palette {
    std::array<uint8_t, 768> c{};
    void Set(int i, int r, int g, int b);          // 6-bit components
    void Set8(int i, int r, int g, int b);         // 8-bit components, rounded to 6 bits
    // A ramp of n entries from colour a to colour b (8-bit components), at first..first+n-1.
    void Ramp(int first, int n, std::array<int, 3> a, std::array<int, 3> b);
    std::array<int, 3> Rgb8(int i) const;          // the entry in 8-bit components
};

// An indexed picture; −1 is transparent.
struct Pic {
    int w = 0, h = 0;
    std::vector<int16_t> px;
    Pic() = default;
    Pic(int w_, int h_, int16_t fill = -1) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
    int16_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    int16_t get(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? -1 : px[size_t(y) * w + x]; }
    void Fill(int x1, int y1, int x2, int y2, int16_t c);  // corners included, clipped
    void Blit(const Pic& src, int x, int y);               // opaque pixels of src at (x, y)
    int Opaque() const;
};

// A set under construction. Sprite numbers count from 1; entries never given are written
// as empty sprites, so every number up to the highest exists.
struct SpriteSet {
    Palette pal;
    std::vector<std::vector<uint8_t>> entries;  // entry i's bytes (0 is the palette)
    // Sprite n is pic placed with its top-left at (dx, dy) from the drawing position.
    void Add(int n, const Pic& pic, int dx = 0, int dy = 0);
    void Reserve(int count);                    // entries 1..count-1 exist (empty)
    bool Write(const std::string& path, std::string& error) const;
};

// The run data of a picture placed at (dx, dy) from the drawing position, rows of 320.
std::vector<uint8_t> EncodeRuns(const Pic& pic, int dx, int dy);

// Reads a set back (for contact sheets and checks). false when damaged.
bool ReadSet(const std::string& path, Palette& pal, std::vector<std::vector<uint8_t>>& runs);
// Draws run data at (x, y) of a 320 x 200 indexed screen (−1 where nothing is drawn).
void DrawRuns(const std::vector<uint8_t>& runs, int x, int y, std::vector<int16_t>& screen);
