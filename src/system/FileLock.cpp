#include "system/FileLock.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>

namespace platform {

namespace {

constexpr int kAttempts = 1000;
constexpr long kNapNs = 2'000'000; // 2 ms: about 2 s in all

} // namespace

bool lockExclusive(int fd) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        const timespec nap{0, kNapNs};
        ::nanosleep(&nap, nullptr);
    }
    errno = EWOULDBLOCK;
    return false;
}

UniqueFd lockFile(const std::filesystem::path& path, std::string& error) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        error = "cannot open the lock " + path.string() + ": " + std::strerror(errno);
        return {};
    }
    if (!lockExclusive(fd.get())) {
        error = errno == EWOULDBLOCK ? path.string() + " stays locked by another game process"
                                     : "cannot lock " + path.string() + ": " + std::strerror(errno);
        return {};
    }
    return fd;
}

} // namespace platform
