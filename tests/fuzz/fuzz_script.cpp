// Any bytes as a headless script: the reader accepts it or refuses it with a message, and
// never reads outside what it was given.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/headless_script.h"

namespace {
// The target's own file, gone when the target ends.
struct ScratchFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("pawn-fuzz-script-" + std::to_string(::getpid()))).string();
    ~ScratchFile() { std::remove(path.c_str()); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFile file;
    if (FILE* f = std::fopen(file.path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    ScriptLoad(file.path, "/nonexistent");
    return 0;
}
