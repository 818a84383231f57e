#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::replay {

// The lines of a replay file, read through a small buffer: only a regular file is opened (a
// FIFO or a device could block or never end), it must be no larger than kMostFileBytes, and no
// line may be longer than kMostLineBytes. Faults throw ReplayFileError naming the file.
class LineSource {
public:
    explicit LineSource(const std::filesystem::path& file);
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;
    ~LineSource();

    // The next line without its newline, valid until the next call; none at the end of the file.
    // A last line without its newline was cut off while being written and is not returned.
    std::optional<std::string_view> next();
    // The number of the line next() returned last, from 1.
    int number() const { return number_; }
    // The file ended in the middle of a line.
    bool endsMidLine() const { return endsMidLine_; }

    [[noreturn]] void fail(const std::string& what) const;

private:
    bool fill();

    const std::filesystem::path file_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::uintmax_t read_ = 0;
    std::string line_;
    int number_ = 0;
    bool endsMidLine_ = false;
};

} // namespace zarvo::replay
