/*
 * Works out which files belong to which child, lists the children found on disk and tells whose
 * language was used last. ProfilesSetUp must run first, since the other paths are built from the
 * two it stores. With an empty progress path no child is listed and no named child gets files.
 */
#include "shell/profiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/safe_file.h"

namespace {
namespace fs = std::filesystem;
std::string firstProgress, firstGames;
constexpr size_t kMaxName = 12;
constexpr size_t kMaxProfiles = 40;  // a class's worth; more folders are not listed

fs::path PlayersFolder() { return fs::path(firstProgress).parent_path() / "players"; }

// The "lang N" line of a progress text, -1 without one.
int16_t LanguageIn(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (ReadRegularFile(path, 64 * 1024, bytes) != FileRead::Ok) return -1;
    const std::string text(bytes.begin(), bytes.end());
    // The digit sits six characters after the line break. "lang 2" gives 2, while "lang 12" gives
    // -1 because another character follows the 1. The check sum is not looked at here.
    const size_t at = text.find("\nlang ");
    if (at == std::string::npos || at + 7 > text.size()) return -1;
    const char d = text[at + 6];
    return d >= '0' && d <= '4' && (at + 7 == text.size() || text[at + 7] == '\n') ? int16_t(d - '0') : -1;
}
}  // namespace

void ProfilesSetUp(const std::string& progressPath, const std::string& gamesPath) {
    firstProgress = progressPath;
    firstGames = gamesPath;
}

bool IsProfileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxName || name.front() == ' ' || name.back() == ' ') return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Reading name[i - 1] is in range because a leading blank was refused above.
        if (!letter && !(c == ' ' && name[i - 1] != ' ')) return false;
    }
    return true;
}

Profile ProfileOf(const std::string& name) {
    if (name.empty()) return {"", firstProgress, firstGames};
    if (firstProgress.empty()) return {name, "", ""};
    // The name becomes a folder as it stands, so it must satisfy IsProfileName.
    const fs::path dir = PlayersFolder() / name;
    return {name, (dir / "progress").string(), firstGames.empty() ? "" : (dir / "games.pgn").string()};
}

std::vector<Profile> ListProfiles() {
    std::vector<Profile> out;
    if (firstProgress.empty()) return out;
    std::error_code ec;
    if (fs::is_regular_file(firstProgress, ec)) out.push_back(ProfileOf(""));
    std::vector<std::string> names;
    // A missing players folder sets ec and gives an empty list instead of throwing.
    for (fs::directory_iterator it(PlayersFolder(), ec), end; !ec && it != end && names.size() < kMaxProfiles;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsProfileName(name) && it->is_directory(ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) out.push_back(ProfileOf(n));
    return out;
}

int16_t LanguageOfLastProfile(const std::vector<Profile>& profiles) {
    int16_t lang = -1;
    fs::file_time_type newest{};
    for (const Profile& p : profiles) {
        std::error_code ec;
        const fs::file_time_type t = fs::last_write_time(p.progress, ec);
        // The first language found is taken whatever its time, as newest holds no real time until
        // then. A file without a language leaves newest alone, so an older one can still win.
        if (ec || (lang >= 0 && t <= newest)) continue;
        if (const int16_t l = LanguageIn(p.progress); l >= 0) {
            lang = l;
            newest = t;
        }
    }
    return lang;
}

void MakeProfileFolder(const Profile& p) {
    if (p.progress.empty()) return;
    fs::path dir;
    for (const fs::path& part : fs::path(p.progress).parent_path()) {
        // Makes each folder from the root down; mkdir fails on those that exist, and that result
        // is ignored.
        dir /= part;
        ::mkdir(dir.c_str(), 0700);
    }
}
