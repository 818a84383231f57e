/*
 * Opens a file for reading without blocking, sorts what it finds into a FileFault, and reads it up
 * to a bound. open returns an object in every case; with a fault it holds no descriptor, and head
 * and readAll then give back nothing. readAll can add a fault of its own, so fault and reason have
 * their final answer only after it has run. readRegularFile does the steps in that order for
 * callers that want the whole file at once.
 */
#include "system/RegularFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

namespace {

FileFault faultOfOpen(int error, Links links) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::missing;
    case ELOOP:
        // With O_NOFOLLOW this is the link itself; otherwise a loop of links.
        return links == Links::refuse ? FileFault::link : FileFault::unreadable;
    case ENXIO: // a socket, or a device without its driver
        return FileFault::notRegular;
    default:
        return FileFault::unreadable;
    }
}

} // namespace

RegularFile RegularFile::open(const std::filesystem::path& path, Links links) {
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == Links::refuse) {
        flags |= O_NOFOLLOW;
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // errno is copied at once, as both the fault and the later message depend on it.
        const int error = errno;
        return RegularFile(faultOfOpen(error, links), error);
    }
    // Begins without a fault; the checks below put one in if the opened thing is not a readable
    // regular file. A folder can be opened read-only without an error, so it is told apart here
    // and not in faultOfOpen.
    RegularFile file(FileFault::none, 0);
    file.fd_.reset(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.fault_ = FileFault::unreadable;
        file.error_ = errno;
    } else if (S_ISDIR(info.st_mode)) {
        file.fault_ = FileFault::folder;
    } else if (!S_ISREG(info.st_mode)) {
        file.fault_ = FileFault::notRegular;
    } else {
        file.size_ = static_cast<std::uint64_t>(info.st_size);
        // Reads of a regular file never wait anyway; a plain descriptor is what readers expect.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    // Dropping the descriptor is what keeps the read methods away from anything faulty.
    if (file.fault_ != FileFault::none) {
        file.fd_.reset();
    }
    return file;
}

// Reads at explicit offsets, which leaves the file position alone, so readAll still starts at the
// first byte afterwards. The result is shorter than count when the file ends early or a read
// fails, and no fault is recorded for either.
std::string RegularFile::head(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (fd_ && done < count) {
        const ssize_t n =
            ::pread(fd_.get(), bytes.data() + done, count - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string RegularFile::readAll(std::size_t maxBytes) {
    if (!fd_) {
        return {};
    }
    // A file already known to be too large is turned down before memory is set aside for it.
    if (size_ > maxBytes) {
        fault_ = FileFault::tooLarge;
        limit_ = maxBytes;
        fd_.reset();
        return {};
    }
    // One byte more than the size tells a file that grew while it was read; one more than the
    // bound, a file that grew too large.
    const std::size_t ceiling = maxBytes + (maxBytes < SIZE_MAX ? 1 : 0);
    // For a size of 10 the buffer has 11 bytes: ten are read, the next read returns 0 and the loop
    // ends without growing the buffer.
    std::string bytes(static_cast<std::size_t>(size_) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        // A full buffer means the file holds more than its size said. With a size of 10 and a
        // bound of 15, the buffer grows from 11 to 16, not 22, and if all 16 fill up, the file is
        // over the bound.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) {
                fault_ = FileFault::tooLarge;
                limit_ = maxBytes;
                fd_.reset();
                return {};
            }
            bytes.resize(std::min(ceiling, bytes.size() * 2));
        }
        const ssize_t n =
            ::pread(fd_.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Bytes read before the error are thrown away, so a caller does not mistake a part for
            // the whole file.
            fault_ = FileFault::unreadable;
            error_ = errno;
            fd_.reset();
            return {};
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Cuts off the spare zero bytes that no read filled.
    bytes.resize(done);
    return bytes;
}

// limit_ and error_ are used only for the faults that set them, and strerror runs here, when the
// text is asked for.
std::string RegularFile::reason() const {
    switch (fault_) {
    case FileFault::none:
        return {};
    case FileFault::missing:
        return "missing";
    case FileFault::link:
        return "is a symbolic link, which is not followed";
    case FileFault::folder:
        return "is a folder, not a file";
    case FileFault::notRegular:
        return "is not a regular file";
    case FileFault::tooLarge:
        return "is larger than " + std::to_string(limit_) + " bytes";
    case FileFault::unreadable:
        return std::string("cannot be read (") + std::strerror(error_) + ")";
    }
    return {};
}

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    RegularFile file = RegularFile::open(path, links);
    FileRead read;
    read.bytes = file.readAll(maxBytes);
    // Taken after the read, since readAll may have changed the fault. Empty bytes alone do not
    // tell an empty file from a failed read; the fault does.
    read.fault = file.fault();
    read.reason = file.reason();
    return read;
}

} // namespace platform
