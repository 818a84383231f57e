/*
 * Reads a file in 64 KiB blocks and hands it out line by line, so memory stays bounded by one
 * block and one line. The constructor settles that the file may be read at all. After that next()
 * drives the work: it looks for a newline in the current block, gathers a line that spans blocks
 * in line_, and calls fill() when the block is used up.
 */
#include "replay/LineSource.hpp"

#include "replay/ReplayFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zarvo::replay {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

} // namespace

LineSource::LineSource(const std::filesystem::path& file) : file_(file) {
    // Non-blocking, so that opening a FIFO with no writer returns at once to be refused.
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        throw ReplayFileError("cannot read the replay " + file.string() + " (" +
                              std::strerror(errno) + ")");
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the answer is about the very file that will
    // be read. The throws from here on close fd_ by hand, since a constructor that throws never
    // gets its destructor run.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw ReplayFileError("replay " + file.string() + " is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMostFileBytes) {
        ::close(fd_);
        throw ReplayFileError("replay " + file.string() + " is larger than " +
                              std::to_string(kMostFileBytes >> 20) +
                              " MiB, more than any recording holds");
    }
    buffer_.resize(kBufferBytes);
}

LineSource::~LineSource() {
    ::close(fd_);
}

void LineSource::fail(const std::string& what) const {
    throw ReplayFileError("replay " + file_.string() + ", line " + std::to_string(number_) + ": " +
                          what);
}

// Called when at_ has reached end_, so overwriting the block loses nothing. False means the end of
// the file.
bool LineSource::fill() {
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw ReplayFileError("cannot read the replay " + file_.string() + " (" +
                                  std::strerror(errno) + ")");
        }
        read_ += static_cast<std::uintmax_t>(n);
        if (read_ > kMostFileBytes) { // it grew while being read
            throw ReplayFileError("replay " + file_.string() + " is larger than " +
                                  std::to_string(kMostFileBytes >> 20) +
                                  " MiB, more than any recording holds");
        }
        at_ = 0;
        end_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

std::optional<std::string_view> LineSource::next() {
    line_.clear();
    for (;;) {
        // For a file holding ab, a newline and cd, the first call returns ab; the second gathers
        // cd, meets the end here and returns none with endsMidLine_ set.
        if (at_ == end_ && !fill()) {
            endsMidLine_ = !line_.empty();
            return std::nullopt;
        }
        const char* start = buffer_.data() + at_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
        const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - at_;
        // Tested before the append, so line_ never grows past the limit. The line is counted
        // before fail(), which would otherwise name the one before it.
        if (line_.size() + n > kMostLineBytes) {
            ++number_;
            fail("longer than " + std::to_string(kMostLineBytes) + " bytes");
        }
        line_.append(start, n);
        at_ += n;
        if (newline) {
            ++at_;
            ++number_;
            return std::string_view(line_);
        }
    }
}

} // namespace zarvo::replay
