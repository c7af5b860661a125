// Any bytes as a sound file: the reader refuses or gives samples that the bytes hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::vector<int16_t> samples;
    std::string why;
    const bool ok = ReadWav(bytes, samples, why);
    // Two bytes a sample and a 44-byte header at the least; nothing when refused.
    if (ok ? samples.size() * 2 + 44 > size || samples.size() > 3 * kSoundRate : !samples.empty() || why.empty())
        std::abort();
    return 0;
}
