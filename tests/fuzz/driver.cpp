// Without libFuzzer: feeds a fuzz target the files given on the command line and many
// deterministic mutations of each (bytes flipped, cut short, counts and offsets changed).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::mt19937 rng(12345);
    int runs = 0;
    for (int a = 1; a < argc; ++a) {
        std::ifstream f(argv[a], std::ios::binary);
        const std::vector<uint8_t> seed((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        for (int i = 0; i < 300; ++i) {
            std::vector<uint8_t> m = seed;
            switch (i % 4) {
                case 0:  // flip a few bytes anywhere
                    for (int k = 0; k < 4 && !m.empty(); ++k) m[rng() % m.size()] ^= uint8_t(1 + rng() % 255);
                    break;
                case 1:  // cut short
                    m.resize(m.empty() ? 0 : rng() % m.size());
                    break;
                case 2:  // the header and the table
                    for (int k = 0; k < 3 && m.size() > 16; ++k) m[rng() % 16] = uint8_t(rng());
                    break;
                default:  // large values in the middle
                    for (int k = 0; k < 8 && m.size() > 2; ++k) m[rng() % m.size()] = 0xFF;
                    break;
            }
            LLVMFuzzerTestOneInput(m.data(), m.size());
            ++runs;
        }
    }
    std::printf("%d mutated inputs handled\n", runs);
    return 0;
}
