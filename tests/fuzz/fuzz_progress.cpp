// Any bytes as a progress file, as they come and with the check sum made right for them (so
// that damage reaches the reading of each line): a text is refused with nothing changed, or
// loaded whole, and then written and read again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/progress_file.h"

namespace {
uint32_t Fnv(const std::string& s) {
    uint32_t h = 2166136261u;
    for (const char c : s) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// The text with its last line, if it is an end line, replaced by the right one.
std::string Resealed(std::string t) {
    const size_t last = t.rfind('\n', t.size() >= 2 ? t.size() - 2 : 0);
    if (last != std::string::npos && t.compare(last + 1, 4, "end ") == 0) t.resize(last + 1);
    if (!t.empty() && t.back() != '\n') t += '\n';
    char end[32];
    std::snprintf(end, sizeof end, "end %08x\n", Fnv(t));
    return t + end;
}

void Check(const std::string& text) {
    const std::string before = ProgressWrite();
    std::string why;
    if (ProgressRead(text, why) != ProgressStatus::Loaded) {
        if (why.empty() || ProgressWrite() != before) std::abort();  // refused, yet changed or unexplained
        return;
    }
    const std::string written = ProgressWrite();
    if (ProgressRead(written, why) != ProgressStatus::Loaded || ProgressWrite() != written) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text);
    Check(Resealed(text));
    return 0;
}
