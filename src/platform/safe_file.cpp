#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever.
    const Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Error;
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return FileRead::Error;
    if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) return FileRead::TooLarge;
    out.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(f.fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    // A file that shrank while being read is one that cannot be trusted whole.
    if (got != out.size()) {
        out.clear();
        return FileRead::Error;
    }
    return FileRead::Ok;
}

namespace {
// How old a temporary file must be before it counts as left by a write that was stopped: a
// write holds its file locked, and renames it within moments of letting go.
constexpr std::time_t kStaleSeconds = 60;

// Whether `name` is target's name followed by the six letters or digits mkstemp puts there.
bool IsTemporaryName(const std::string& name, const std::string& target) {
    if (name.size() != target.size() + 7 || name.compare(0, target.size(), target) != 0 || name[target.size()] != '.')
        return false;
    for (size_t i = target.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Removes `path` when it is a regular file of ours (not a link), old and not locked by a
// write in progress.
void RemoveIfStale(const std::string& path) {
    const Fd f{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0) return;
    struct stat st {}, now {};
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
    if (std::time(nullptr) - st.st_mtime < kStaleSeconds) return;
    if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0) return;
    // Still the same file under that name.
    if (::lstat(path.c_str(), &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) return;
    ::unlink(path.c_str());
}
}  // namespace

void RemoveStaleTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path t(target);
    const std::string base = t.filename().string();
    if (base.empty()) return;
    std::error_code ec;
    for (fs::directory_iterator it(t.parent_path().empty() ? fs::path(".") : t.parent_path(), ec), end;
         !ec && it != end; it.increment(ec))
        if (IsTemporaryName(it->path().filename().string(), base)) RemoveIfStale(it->path().string());
}

int CreateTemporaryBeside(const std::string& target, std::string& path) {
    RemoveStaleTemporaries(target);
    std::string name = target + ".XXXXXX";
    // mkstemp creates with O_CREAT | O_EXCL, so an existing name or a planted link is never used.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    // Locked while it is written, so that another run's clean-up leaves it alone.
    ::flock(fd, LOCK_EX);
    // A saved file is readable like any other document, not private as mkstemp makes it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    path = name;
    return fd;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system (or a C library) without the flag: look first (the folder is the user's own).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}
