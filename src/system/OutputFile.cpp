/*
 * An output stream over a descriptor that is kept only if it proves to be a regular file. Text
 * collects in the Buffer and leaves through writeOut, either when the buffer is full or on a
 * flush. The first failed write sets failed_, which is not cleared again, so flush and close still
 * report it however much later they are called.
 */
#include "system/OutputFile.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

OutputFile::OutputFile(const std::filesystem::path& path) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A FIFO nobody reads refuses a non-blocking open with ENXIO; a folder with EISDIR.
        notRegular_ = errno == ENXIO || errno == EISDIR;
        reason_ = notRegular_ ? "is not a regular file" : std::strerror(errno);
        return;
    }
    // Owned from here on, so each early return below closes it. fd_ receives it only after the
    // last check, and an empty fd_ is what makes the object test false.
    UniqueFd opened(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason_ = std::strerror(errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        notRegular_ = true;
        reason_ = "is not a regular file";
        return;
    }
    // Emptying is a step of its own, not an open flag, so that it comes after the check of the
    // file's kind.
    if (::ftruncate(fd, 0) != 0) {
        reason_ = std::strerror(errno);
        return;
    }
    // Writes to a regular file never wait anyway; a plain descriptor is what writers expect.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = std::move(opened);
}

bool OutputFile::writeOut(const char* data, std::size_t size) {
    std::size_t done = 0;
    while (fd_ && !failed_ && done < size) {
        const ssize_t n = ::write(fd_.get(), data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            failed_ = true;
            reason_ = n == 0 ? "nothing was written" : std::strerror(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return fd_ && !failed_;
}

// Called when the buffer is full: sync empties it, then c becomes the first byte of the fresh one.
// An end-of-file c carries no character and only asks for the flush.
OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type c) {
    if (sync() != 0) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int OutputFile::Buffer::sync() {
    const bool written = file_.writeOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even when the write failed; those bytes are given up, and failed_
    // keeps the record.
    setp(bytes_, bytes_ + sizeof bytes_);
    return written ? 0 : -1;
}

bool OutputFile::flush() {
    stream_.flush();
    // Both are asked, because the stream can be in a failed state of its own while the file is
    // fine.
    return static_cast<bool>(*this) && stream_.good();
}

bool OutputFile::close() {
    // The flush comes first, while the descriptor is still open. A second close finds fd_ empty
    // and returns false.
    const bool flushed = flush();
    if (!fd_) {
        return false;
    }
    // A close can report a failed write-back (NFS, a full disk): it counts.
    const bool closed = ::close(fd_.release()) == 0;
    return flushed && closed;
}

} // namespace platform
