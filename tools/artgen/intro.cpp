// The intro, presentations and credits (placeholder pictures until the real ones come).
#include <cstdio>

#include "draw.h"
#include "sets.h"

namespace {
bool Simple(const std::string& dir, const std::string& name, int entries, int dx, int dy, int w, int h) {
    SpriteSet s;
    s.pal.Ramp(0, 256, {0, 0, 0}, {255, 255, 255});
    s.Reserve(entries);
    for (int n = 1; n < entries; ++n) s.Add(n, Pic(w, h, int16_t(40 + n * 5 % 200)), dx, dy);
    return WriteSet(dir, name, s);
}
}  // namespace

bool MakeIntroFamily(const std::string& dir) {
    if (!Simple(dir, "_titolo", 2, 0, 0, 320, 200)) return false;
    for (int i = 1; i <= 38; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "_intr0%d", i);
        if (!Simple(dir, name, 2, 0, 0, 160, 116)) return false;
    }
    if (!Simple(dir, "_present", 2, 0, 0, 320, 30)) return false;
    if (!Simple(dir, "_rot", 17, 100, 60, 120, 100)) return false;
    for (const char* p : {"_king", "_rook", "_bish", "_quen", "_knig", "_pawn"})
        if (!Simple(dir, p, 34, 0, 0, 44, 44)) return false;
    return Simple(dir, "_cred", 2, 0, 0, 320, 200);
}
