#pragma once

#include "system/UniqueFd.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Why a file could not be read. Every reader of the game's files tells these apart: a missing
// file is usually fine, the others are not.
enum class FileFault {
    none,
    missing,
    link,       // a symbolic link where the reader follows none
    folder,     // a folder where a file should be
    notRegular, // a FIFO, a device or a socket: reading could block or never end
    tooLarge,
    unreadable, // permissions, I/O errors
};

enum class Links { follow, refuse };

// A regular file opened for reading. The open never blocks (a FIFO without a writer would
// hold the game up for good) and the file is checked with fstat before anything is read, so
// only a regular file of a known size is ever read, and never more than its reader allows.
class RegularFile {
public:
    static RegularFile open(const std::filesystem::path& path, Links links = Links::follow);

    FileFault fault() const { return fault_; }
    explicit operator bool() const { return fault_ == FileFault::none; }
    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }
    // The first bytes (fewer when the file is shorter).
    std::string head(std::size_t count);
    // The whole file, or nothing with the fault `tooLarge` when it is, or grows, beyond
    // maxBytes. Reads nothing of a file that is too large already.
    std::string readAll(std::size_t maxBytes);
    // What went wrong, for a message after the file's name: "is a folder, not a file".
    std::string reason() const;

private:
    RegularFile(FileFault fault, int error) : fault_(fault), error_(error) {}

    UniqueFd fd_;
    FileFault fault_;
    int error_ = 0;
    std::uint64_t size_ = 0;
    std::size_t limit_ = 0; // the bound of the last refused readAll, for reason()
};

// A file read whole by the rules above.
struct FileRead {
    std::string bytes;
    FileFault fault = FileFault::none;
    std::string reason; // empty when the read went well
    explicit operator bool() const { return fault == FileFault::none; }
};
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                         Links links = Links::follow);

} // namespace platform
