#pragma once

#include "system/UniqueFd.hpp"

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace platform {

// A file to be written that is no regular file: the run stops with this one line, exit code 2.
class FileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file the game writes (a report, a recording, the status), opened the way the game opens
// the files it reads: never blocking (a FIFO with nobody reading would hold the run up for
// good, past any stop signal) and only when it is a regular file, or none yet. A FIFO, a device
// or a folder at the name is refused before anything is written, and the file is emptied only
// once it is known to be a regular one.
class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opened, and every write so far reached the file.
    explicit operator bool() const { return fd_ && !failed_; }
    // Opened, but it is no regular file: the caller's one line and exit code 2.
    bool notRegular() const { return notRegular_; }
    // Why it could not be opened: "is not a regular file".
    const std::string& reason() const { return reason_; }

    std::ostream& stream() { return stream_; }
    // Writes what the stream holds; false when not all of it reached the file.
    bool flush();
    // Flushes and closes; false when anything written since the open did not reach the file.
    bool close();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(OutputFile& file) : file_(file) { setp(bytes_, bytes_ + sizeof bytes_); }

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        OutputFile& file_;
        char bytes_[8192];
    };

    bool writeOut(const char* data, std::size_t size);

    UniqueFd fd_;
    bool failed_ = false;
    bool notRegular_ = false;
    std::string reason_;
    Buffer buffer_{*this};
    std::ostream stream_{&buffer_};
};

} // namespace platform
