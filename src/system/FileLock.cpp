/*
 * Locks are taken by trying without blocking and napping between tries until a deadline.
 * lockExclusive does this for a descriptor the caller already holds; lockFile first opens the lock
 * file, moving aside whatever could never serve as one, and then calls it. The reason for a
 * failure travels in errno between these functions, so it has to be read before another call can
 * change it.
 */
#include "system/FileLock.hpp"

#include "system/SetAside.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform {

namespace {

constexpr long kNapNs = 2'000'000; // 2 ms between tries while waiting

// A signal that interrupts the call is no answer, so the try is repeated. On failure errno is left
// for lockExclusive to judge.
bool tryOnce(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Opens a regular lock file; empty with errno set otherwise (EISDIR, ELOOP for a link, EINVAL
// for anything else that is not a regular file).
UniqueFd openLock(const std::filesystem::path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        return fd;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return {};
    }
    return fd;
}

// These errors speak of the kind of thing at the name. Others, such as a refused permission, leave
// it where it is.
bool neverLockable(int error) {
    return error == EISDIR || error == ELOOP || error == EINVAL;
}

} // namespace

bool lockExclusive(int fd, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (tryOnce(fd)) {
            return true;
        }
        // The deadline is checked after a try, so a wait of 0 still makes exactly one. Errors
        // other than a taken lock end the loop at once, as waiting would not cure them.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            return false;
        }
        const timespec nap{0, kNapNs};
        ::nanosleep(&nap, nullptr);
    }
}

FileLockResult lockFile(const std::filesystem::path& path, std::chrono::milliseconds wait) {
    FileLockResult result;
    result.fd = openLock(path);
    if (!result.fd && neverLockable(errno)) {
        // The text is taken now because setAside may change errno.
        const std::string what = std::strerror(errno);
        std::error_code ec;
        const auto aside = setAside(path.parent_path(), path.filename().string(), ec);
        if (ec) {
            result.error = "cannot use the lock " + path.string() + " (" + what +
                           ") nor move it aside: " + ec.message();
            return result;
        }
        std::cerr << "zarvo: " << path.string() << " could not be locked (" << what
                  << "); kept it as " << aside.string() << " and made a new lock\n";
        result.fd = openLock(path);
    }
    // Reached with no descriptor in two ways: the first open failed for a reason that moving aside
    // does not cure, or the second open failed too.
    if (!result.fd) {
        result.error = "cannot open the lock " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    if (!lockExclusive(result.fd.get(), wait)) {
        // errno is read before the reset below, whose close could change it. The reset leaves fd
        // empty, which is how the result says that the lock is not held.
        result.busy = errno == EWOULDBLOCK;
        result.error = result.busy ? path.string() + " stays locked by another game process"
                                   : "cannot lock " + path.string() + ": " + std::strerror(errno);
        result.fd.reset();
    }
    return result;
}

} // namespace platform
