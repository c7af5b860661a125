// Any bytes as a sprite set: loading refuses or accepts, drawing and save records stay inside
// their buffers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "graphics/sprites.h"
#include "graphics/screen.h"
#include "platform/data_files.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("pawn-fuzz-" + std::to_string(::getpid()) + ".spr")).string();
    if (!screenBuffer) {
        PlatOptions o;
        o.headless = true;  // the virtual clock: fades cost no real time
        PlatInit(o);
        StartGraphics();
    }
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const int16_t loaded = LoadSpriteSet(path);
    std::remove(path.c_str());
    if (loaded == 0) {
        const int n = SpriteCount();
        for (int s = 0; s <= n && s < 64; ++s) {
            DrawSprite(int16_t(s * 37 % 320), int16_t(s * 11 % 200), int16_t(s));
            SpriteSave rec;
            DrawSpriteSaving(int16_t(s * 13 % 320), int16_t(s * 7 % 200), int16_t(s), rec);
            EraseSprite(rec);
            DrawSpriteSilhouette(0, 0, int16_t(s), 3);
        }
        FadePaletteIn(0, 255, 128);
        UnloadSpriteSet();
    }
    return 0;
}
