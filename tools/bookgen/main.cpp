// bookgen OPENINGS.TXT OPENING.LIB: encodes the opening lines of the text file as the
// engine's library, checks that the result decodes back to them, and writes it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "book.h"
#include "engine/opening_book.h"

// Works entirely in memory until the last step: the text is read into lines, encoded, measured
// against the engine's limit, and decoded again for comparison. Only bytes that pass all of this
// reach the disk, so a rejected text leaves an existing library as it was. A wrong argument count
// returns 2, other failures 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bookgen OPENINGS.TXT OPENING.LIB\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "bookgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<BookLine> lines;
    std::string error;
    if (!ReadBookText(text, lines, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = EncodeBook(lines);
    if (bytes.size() > kMaxLibraryBytes) {
        std::fprintf(stderr, "bookgen: %zu bytes, more than the %d the engine reads\n", bytes.size(), kMaxLibraryBytes);
        return 1;
    }
    std::vector<std::vector<std::string>> decoded;
    if (!DecodeBook(bytes, decoded, error)) {
        std::fprintf(stderr, "bookgen: the library does not decode: %s\n", error.c_str());
        return 1;
    }
    // Folds equal leaves together; only the closing message uses the count.
    const std::set<std::vector<std::string>> leaves(decoded.begin(), decoded.end());
    for (const BookLine& l : lines) {
        bool reached = false;
        // A variation may stop inside a longer one, so a prefix match is enough: "e2e4 e7e5" is
        // found in "e2e4 e7e5 g1f3".
        for (const auto& d : decoded)
            reached = reached || (d.size() >= l.moves.size() && std::equal(l.moves.begin(), l.moves.end(), d.begin()));
        if (!reached) {
            std::fprintf(stderr, "%s: line %d is not in the library\n", argv[1], l.lineNumber);
            return 1;
        }
    }
    // The rename puts the finished file in place in one step, so the target name never holds a
    // half-written library.
    const std::string temporary = std::string(argv[2]) + ".new";
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the test of the stream
    // below.
    out.close();
    if (!out || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "bookgen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("bookgen: %zu variations, %zu leaves, %zu bytes\n", lines.size(), leaves.size(), bytes.size());
    return 0;
}
