// Any bytes as the font: loading refuses or accepts, and text drawing stays in the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "graphics/screen.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "font/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The target's own data folder, gone when the target ends.
    struct Folder {
        std::string path =
            (std::filesystem::temp_directory_path() / ("pawn-fuzz-font-" + std::to_string(::getpid()))).string();
        Folder() {
            std::filesystem::create_directories(path);
            PlatOptions o;
            o.headless = true;
            PlatInit(o);
            FilSetDataDir(path);
            StartGraphics();
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    const std::string& dir = folder.path;
    if (FILE* f = std::fopen((dir + "/font8.chv").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    if (InitFont() == 0) {
        std::string all;
        for (int c = 1; c < 256; ++c) all += char(c);
        DrawTextNoRefresh(1, 300, 195, all);
        SetTextColour(1, 250, 7);
        DrawTextNoRefresh(1, 0, 0, "Koenig e2e4 ?/.',! ");
    }
    return 0;
}
