/*
 * Keeps the log as one list in drawing order. Adding a text first drops the entries its rectangle
 * touches, so entries that share a pixel do not pile up. Take copies entries out without removing
 * them, and PutBack returns such copies with their shown flags as they were.
 */
#include "graphics/text_log.h"

#include <algorithm>

namespace {
std::vector<TextEntry> entries;

bool Overlaps(const TextEntry& e, int x1, int y1, int x2, int y2) {
    // Corners are inclusive: a text at x 10 with w 16 ends at 25, so a rectangle starting at 26
    // misses it.
    return e.x <= x2 && e.x + e.w - 1 >= x1 && e.y <= y2 && e.y + 7 >= y1;
}

}  // namespace

void TxtLogClear() { entries.clear(); }

void TxtLogAdd(int16_t x, int16_t y, int16_t w, const std::string& text) {
    TxtLogCover(x, y, x + w - 1, y + 7);
    // A blank text has already erased what lay under it, but leaves no entry.
    if (text.find_first_not_of(' ') == std::string::npos) return;
    entries.push_back({x, y, w, text, false});
}

void TxtLogCover(int x1, int y1, int x2, int y2) {
    std::erase_if(entries, [&](const TextEntry& e) { return Overlaps(e, x1, y1, x2, y2); });
}

void TxtLogCoverByteRange(uint16_t start, uint16_t end) {
    // A run past the end of the 16-bit range wraps: 65000 to 100 becomes 65000..65535 and 0..100.
    if (end < start) {
        TxtLogCoverByteRange(start, 65535);
        TxtLogCoverByteRange(0, end);
        return;
    }
    const int y1 = start / 320, y2 = end / 320;
    // A run over several rows counts as full rows: bytes 330 to 650 cover rows 1 and 2 from x 0 to
    // 319.
    if (y1 == y2)
        TxtLogCover(start % 320, y1, end % 320, y1);
    else
        TxtLogCover(0, y1, 319, y2);
}

void TxtLogMarkShown(uint16_t start, uint16_t end) {
    const int y1 = start / 320, y2 = end / 320;
    const int x1 = y1 == y2 ? start % 320 : 0, x2 = y1 == y2 ? end % 320 : 319;
    for (TextEntry& e : entries)
        if (Overlaps(e, x1, y1, x2, y2)) e.shown = true;
}

std::vector<TextEntry> TxtLogTake(int x1, int y1, int x2, int y2) {
    std::vector<TextEntry> out;
    for (const TextEntry& e : entries)
        if (Overlaps(e, x1, y1, x2, y2)) out.push_back(e);
    return out;
}

void TxtLogPutBack(int x1, int y1, int x2, int y2, const std::vector<TextEntry>& saved) {
    TxtLogCover(x1, y1, x2, y2);
    for (const TextEntry& e : saved) {
        // A saved text may reach outside the restored rectangle, so its own area is cleared too.
        TxtLogCover(e.x, e.y, e.x + e.w - 1, e.y + 7);
        entries.push_back(e);
    }
}

std::vector<TextEntry> TxtLogVisible() {
    std::vector<TextEntry> out;
    for (const TextEntry& e : entries)
        if (e.shown) out.push_back(e);
    std::stable_sort(out.begin(), out.end(),
                     [](const TextEntry& a, const TextEntry& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return out;
}
