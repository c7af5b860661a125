#include "play/games_pgn.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/board.h"
#include "engine/game_driver.h"
#include "engine/pgn.h"
#include "engine/game_state.h"
#include "panel/panel.h"
#include "platform/safe_file.h"
#include "play/play_screen.h"
#include "texts/texts.h"

std::array<GameTally, 10> gamesByLevel{};

namespace {
std::string file;
uint32_t countedSerial = 0;  // the last game counted in gamesByLevel
bool recordingEnabled = false;
int16_t userColour = white;
// What was last written: the game, its text, the file it went to and its players.
uint32_t writtenSerial = 0;
std::string writtenText, writtenPath, writtenWhite, writtenBlack;

// A file of games grows by about a kilobyte a game; far beyond that it is not ours to rewrite.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

std::string TodayAsPgnDate() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    if (!localtime_r(&now, &t)) return "????.??.??";
    char s[40];
    std::snprintf(s, sizeof s, "%04d.%02d.%02d", (t.tm_year + 1900) % 10000, t.tm_mon + 1, t.tm_mday);
    return s;
}

std::string UserName() {
    if (!playerName.empty()) return playerName;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return "?";
}

bool WriteAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return !tail.empty() && s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the file, puts the record in (in place of the same game's last text when the file
// still ends with it) and writes the whole into a new file renamed over the old one.
bool Rewrite(const std::string& path, const std::string& record, uint32_t serial, std::string& why) {
    std::vector<uint8_t> bytes;
    switch (ReadRegularFile(path, kMaxFileBytes, bytes)) {
        case FileRead::Ok:
        case FileRead::Missing: break;
        case FileRead::NotRegular: why = "it is not a regular file"; return false;
        case FileRead::TooLarge: why = "it is larger than 64 MiB"; return false;
        default: why = "it cannot be read"; return false;
    }
    std::string text(bytes.begin(), bytes.end());
    const bool sameGame = serial == writtenSerial && path == writtenPath && EndsWith(text, writtenText);
    if (sameGame && record == writtenText) return true;
    if (sameGame) {
        text.resize(text.size() - writtenText.size());
    } else if (!text.empty()) {
        // Games are parted by a blank line.
        if (text.back() != '\n') text += '\n';
        if (!EndsWith(text, "\n\n")) text += '\n';
    }
    text += record;

    std::string temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    if (fd < 0) {
        why = "no new file can be made beside it";
        return false;
    }
    // The file keeps the permissions it had.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        why = "writing it failed";
        return false;
    }
    writtenSerial = serial;
    writtenText = record;
    writtenPath = path;
    return true;
}
}  // namespace

void GameLogSetFile(const std::string& path) { file = path; }

std::string GameLogUserFile() {
    // A data home that is not an absolute path is to be ignored.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') return std::string(x) + "/pawnschool/games.pgn";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return "";
    return std::string(home) + "/.local/share/pawnschool/games.pgn";
}

void GameLogEnable(bool on) { recordingEnabled = on; }

void GameLogLook(bool usersTurn) {
    SyncGameRecord();
    // After a mate or a stalemate the side to move is the one that lost or cannot move, not
    // the user: the user's colour is the one played until the end.
    if (usersTurn && !gameEnded) userColour = player;
}

bool GameLogWrite(const std::string& path, const std::string& record, uint32_t serial, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Two programs keeping games at once take turns: each rewrites the file it has read.
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        why = "its folder cannot be made";
        return false;
    }
    ::flock(dir, LOCK_EX);
    const bool ok = Rewrite(path, record, serial, why);
    if (ok) ::fsync(dir);  // the rename itself reaches the disk
    ::close(dir);          // and the lock goes with it
    return ok;
}

void GameLogReset() {
    countedSerial = 0;
    writtenSerial = 0;
    writtenText.clear();
    writtenPath.clear();
    writtenWhite.clear();
    writtenBlack.clear();
}

void CountGameResult(std::string_view result, bool userIsWhite, int16_t level) {
    if (level < 0 || level >= int16_t(gamesByLevel.size())) return;
    GameTally& t = gamesByLevel[size_t(level)];
    auto add = [](int16_t& n) { n = int16_t(n < 9999 ? n + 1 : n); };
    if (result == "1/2-1/2")
        add(t.drawn);
    else if (result == "1-0" || result == "0-1")
        add((result == "1-0") == userIsWhite ? t.won : t.lost);
}

namespace {
// The result that closes a PGN game's text.
std::string_view ResultOf(std::string_view record) {
    while (!record.empty() && (record.back() == '\n' || record.back() == ' ')) record.remove_suffix(1);
    const size_t blank = record.find_last_of(" \n");
    return blank == std::string_view::npos ? record : record.substr(blank + 1);
}
}  // namespace

void GameLogKeep(bool positionStands) {
    if (!recordingEnabled || exerciseGame) return;
    if (positionStands) SyncGameRecord();
    // A game without a move is no game.
    if (GameRecordLength() == 0) return;
    PgnHeader h;
    h.event = "Pawn School game";
    h.site = "?";
    h.date = TodayAsPgnDate();
    h.round = "-";
    // A game already in the file keeps the players it was written with.
    const bool written = GameRecordSerial() == writtenSerial && file == writtenPath;
    h.white = written ? writtenWhite : userColour == white ? UserName() : engineName;
    h.black = written ? writtenBlack : userColour == white ? engineName : UserName();
    h.level = playingLevel;
    const std::string record = GameRecordPgn(h);
    if (const std::string_view result = ResultOf(record); result != "*" && countedSerial != GameRecordSerial()) {
        countedSerial = GameRecordSerial();
        CountGameResult(result, userColour == white, playingLevel);
    }
    if (file.empty()) return;
    std::string why = "moves of the game were lost";
    if (!record.empty() && GameLogWrite(file, record, GameRecordSerial(), why)) {
        writtenWhite = h.white;
        writtenBlack = h.black;
        return;
    }
    std::fprintf(stderr, "pawnschool: the game was not written to %s: %s (the games in it are kept)\n", file.c_str(),
                 why.c_str());
    ShowMessageBox(kPlayGameNotWrittenToGamesPgn[size_t(currentLanguage)]);
}
