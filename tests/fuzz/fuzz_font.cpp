// Any bytes as the font: loading refuses or accepts, and text drawing stays in the buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "graphics/graphc.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "textvga/textgrah.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = "/tmp/pawn-fuzz-font-" + std::to_string(::getpid());
    static bool made = false;
    if (!made) {
        std::string cmd = "mkdir -p " + dir;
        if (std::system(cmd.c_str()) != 0) return 0;
        PlatOptions o;
        o.headless = true;
        PlatInit(o);
        FilSetDataDir(dir);
        NInitGraph();
        made = true;
    }
    if (FILE* f = std::fopen((dir + "/font8.chv").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    if (InitTextVga() == 0) {
        std::string all;
        for (int c = 1; c < 256; ++c) all += char(c);
        _textvga(1, 300, 195, all);
        textcolorvga(1, 250, 7);
        _textvga(1, 0, 0, "Koenig e2e4 ?/.',! ");
    }
    return 0;
}
