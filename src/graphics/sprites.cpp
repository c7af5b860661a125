#include "graphics/sprites.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "graphics/screen.h"
#include "platform/data_files.h"
#include "platform/safe_file.h"

std::vector<uint8_t> spriteSetFile;
std::vector<uint32_t> spriteEntryOffsets;
char lastScreenSetName[26] = "";

namespace {
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Walks sprite n's runs from offset `start`, handing each run to f(bufferOffset, dataIndex,
// length). The walk stops at the end skip, at a sprite number the set lacks, and where the
// data would leave the file.
template <class F>
void WalkRuns(int16_t n, uint16_t start, F&& f) {
    if (n < 1 || n >= int(spriteEntryOffsets.size())) return;
    size_t p = size_t(spriteEntryOffsets[size_t(n)]) + 4;
    const size_t end = spriteSetFile.size();
    uint16_t off = start;
    for (;;) {
        if (p + 2 > end) return;
        const uint32_t sum = uint32_t(off) + Get16(spriteSetFile, p);
        p += 2;
        if (sum > 65535) return;
        off = uint16_t(sum);
        if (p + 1 > end) return;
        const uint8_t len = spriteSetFile[p++];
        if (p + len > end) return;
        f(off, p, len);
        p += len;
        off = uint16_t(off + len);
    }
}

uint16_t StartOffset(int16_t x, int16_t y) { return uint16_t(y * 320 + x); }
}  // namespace

namespace {
// Larger than any set the program draws; a bigger "set" is not one of ours.
constexpr size_t kMaxSetBytes = 8u << 20;

// Whether sprite data starting at p reaches its end skip before `end` (the next entry, or the
// end of the file). The walk starts at buffer offset 0, from which a sprite runs longest, so no
// drawing position can take it out.
bool RunsEndInside(const std::vector<uint8_t>& data, size_t p, size_t end) {
    uint32_t off = 0;
    for (;;) {
        if (p + 2 > end) return false;
        const uint32_t sum = off + Get16(data, p);
        p += 2;
        if (sum > 65535) return true;
        if (p + 1 > end) return false;
        const uint8_t len = data[p++];
        if (p + len > end) return false;
        p += len;
        off = (sum + len) & 0xFFFF;
    }
}
}  // namespace

int16_t LoadSpriteSet(const std::string& name) {
    UnloadSpriteSet();
    std::vector<uint8_t> data;
    try {
        switch (ReadRegularFile(FilDataPath(name), kMaxSetBytes, data)) {
            case FileRead::Ok: break;
            case FileRead::Missing: return -2;
            default: return -3;
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The header and the table hold together: the palette follows the table at once, each entry
    // lies between its offset and the next one's, the last one inside the file, and every
    // sprite's runs reach their end there. A count or an offset changed by damage breaks it.
    if (data.size() < 2) return -3;
    const uint16_t n = Get16(data, 0);
    if (n < 1 || 2 + 4 * size_t(n) > data.size()) return -3;
    std::vector<uint32_t> off(n);
    for (uint16_t i = 0; i < n; ++i) off[i] = Get32(data, 2 + 4 * size_t(i));
    if (off[0] != 2 + 4 * size_t(n)) return -3;
    for (uint16_t i = 0; i < n; ++i) {
        const size_t end = i + 1 < n ? size_t(off[i + 1]) : data.size();
        const size_t need = i == 0 ? 768 : 4;
        if (end > data.size() || size_t(off[i]) + need > end) return -3;
        if (i > 0 && !RunsEndInside(data, size_t(off[i]) + 4, end)) return -3;
    }
    spriteSetFile = std::move(data);
    spriteEntryOffsets = std::move(off);
    return 0;
}

void UnloadSpriteSet() {
    spriteSetFile.clear();
    spriteSetFile.shrink_to_fit();
    spriteEntryOffsets.clear();
}

bool SpriteSetLoaded() { return !spriteEntryOffsets.empty(); }
int16_t SpriteCount() { return int16_t(spriteEntryOffsets.size()); }

const uint8_t* LoadedPalette() { return SpriteSetLoaded() ? &spriteSetFile[spriteEntryOffsets[0]] : nullptr; }

int16_t LoadScreenSet(const std::string& name) {
    std::snprintf(lastScreenSetName, sizeof lastScreenSetName, "%s", name.c_str());
    return LoadSpriteSet(name);
}

void UnloadScreenSet() { UnloadSpriteSet(); }

int16_t ReloadLastScreenSet() {
    UnloadSpriteSet();
    return LoadSpriteSet(lastScreenSetName);
}

SpriteBox SpriteBoxAt(int16_t x, int16_t y, int16_t n) {
    SpriteBox b{320, 200, -1, -1, 0};
    WalkRuns(n, StartOffset(x, y), [&](uint16_t off, size_t, uint8_t len) {
        if (len == 0) return;
        b.pixels += len;
        const int y1 = off / 320, y2 = uint16_t(off + len - 1) / 320;
        const int x1 = y1 == y2 ? off % 320 : 0, x2 = y1 == y2 ? (off + len - 1) % 320 : 319;
        b.x1 = std::min(b.x1, x1);
        b.x2 = std::max(b.x2, x2);
        b.y1 = std::min(b.y1, y1);
        b.y2 = std::max(b.y2, y2);
    });
    return b;
}

namespace {
void CoverTexts(int16_t x, int16_t y, int16_t n) {
    const SpriteBox b = SpriteBoxAt(x, y, n);
    if (b.pixels) TxtLogCover(b.x1, b.y1, b.x2, b.y2);
}
}  // namespace

void DrawSprite(int16_t x, int16_t y, int16_t n) {
    if (!screenBuffer) return;
    WalkRuns(n, StartOffset(x, y), [](uint16_t off, size_t p, uint8_t len) {
        for (int i = 0; i < len; ++i) screenBuffer[uint16_t(off + i)] = spriteSetFile[p + i];
    });
    CoverTexts(x, y, n);
}

void DrawSpriteSilhouette(int16_t x, int16_t y, int16_t n, uint8_t colour) {
    if (!screenBuffer) return;
    WalkRuns(n, StartOffset(x, y), [colour](uint16_t off, size_t, uint8_t len) {
        for (int i = 0; i < len; ++i) screenBuffer[uint16_t(off + i)] = colour;
    });
    CoverTexts(x, y, n);
}

void DrawSpriteSaving(int16_t x, int16_t y, int16_t n, SpriteSave& rec) {
    rec.offset = StartOffset(x, y);
    rec.sprite = n;
    rec.pixels.clear();
    rec.texts.clear();
    if (!screenBuffer) return;
    WalkRuns(n, rec.offset, [&](uint16_t off, size_t, uint8_t len) {
        for (int i = 0; i < len; ++i) rec.pixels.push_back(screenBuffer[uint16_t(off + i)]);
    });
    const SpriteBox b = SpriteBoxAt(x, y, n);
    if (b.pixels) rec.texts = TxtLogTake(b.x1, b.y1, b.x2, b.y2);
    DrawSprite(x, y, n);
}

void EraseSprite(SpriteSave& rec) {
    if (!screenBuffer || rec.sprite < 0) return;
    size_t k = 0;
    WalkRuns(rec.sprite, rec.offset, [&](uint16_t off, size_t, uint8_t len) {
        for (int i = 0; i < len && k < rec.pixels.size(); ++i) screenBuffer[uint16_t(off + i)] = rec.pixels[k++];
    });
    const SpriteBox b = SpriteBoxAt(int16_t(rec.offset % 320), int16_t(rec.offset / 320), rec.sprite);
    if (b.pixels) TxtLogPutBack(b.x1, b.y1, b.x2, b.y2, rec.texts);
}

