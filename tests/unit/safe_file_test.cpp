// The temporary files a stopped write leaves beside the file it was replacing: the next write
// removes its own kind and nothing else.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/safe_file.h"

namespace {
namespace fs = std::filesystem;

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("pawn-safe-file-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
};

void Put(const fs::path& p, bool old) {
    std::ofstream(p) << "x";
    if (old) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(SafeFile, AWriteRemovesOnlyItsOwnStaleTemporaryFiles) {
    const Scratch s;
    const fs::path target = s.dir / "games.pgn";
    Put(target, true);
    Put(s.dir / "games.pgn.a1B2c3", true);  // a stopped write's: goes
    Put(s.dir / "games.pgn.Zz9yY8", true);  // and so does this one
    // Each of these stays.
    const char* kept[] = {
        "games.pgn.new123",    // written moments ago: a write may be about to rename it
        "games.pgn.lock12",    // old but locked by a write still going on
        "games.pgn.other",     // not six characters
        "games.pgn.abc-12",    // not letters and digits
        "progress.a1B2c3",     // another file's
        "games.pgn.bad.a1B2",  // not of the pattern
        "games.pgn.theirs",    // another user's (set below)
        "games.pgn.linked",    // a link, to a file that stays too
        "games.pgn.folder",    // a folder
    };
    for (const char* k : kept)
        if (std::string(k) != "games.pgn.linked" && std::string(k) != "games.pgn.folder")
            Put(s.dir / k, std::string(k) != "games.pgn.new123");
    // Only root can give a file away; for anyone else the case is left out.
    const bool given = ::chown((s.dir / "games.pgn.theirs").c_str(), ::geteuid() + 1, ::getegid()) == 0;
    if (!given) fs::remove(s.dir / "games.pgn.theirs");
    Put(s.dir / "elsewhere", true);
    fs::create_symlink(s.dir / "elsewhere", s.dir / "games.pgn.linked");
    fs::create_directory(s.dir / "games.pgn.folder");
    const int held = ::open((s.dir / "games.pgn.lock12").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::string temporary;
    const int fd = CreateTemporaryBeside(target.string(), temporary);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ::close(held);
    EXPECT_FALSE(fs::exists(s.dir / "games.pgn.a1B2c3"));
    EXPECT_FALSE(fs::exists(s.dir / "games.pgn.Zz9yY8"));
    for (const char* k : kept) {
        if (given || std::string(k) != "games.pgn.theirs") {
            EXPECT_TRUE(fs::exists(fs::symlink_status(s.dir / k))) << k;
        }
    }
    EXPECT_TRUE(fs::exists(s.dir / "elsewhere"));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_TRUE(fs::exists(temporary));  // the new one, young and just made
}
}  // namespace
