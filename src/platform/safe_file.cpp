#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

int CreateTemporaryBeside(const std::string& target, std::string& path) {
    std::string name = target + ".XXXXXX";
    // mkstemp creates with O_CREAT | O_EXCL, so an existing name or a planted link is never used.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    // A saved file is readable like any other document, not private as mkstemp makes it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    path = name;
    return fd;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: look first (the folder is the user's own).
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}
