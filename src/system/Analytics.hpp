#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Stand-in for the analytics service: each event becomes one JSON line appended to
// analytics.jsonl in the preference folder. Each line goes out in one write under an advisory
// lock on the file, so games sharing the folder never mix their lines. A torn last line (the
// app killed mid-append) is closed before the next event, so one bad line never spoils the
// ones after it. Only a regular file is appended to: a symbolic link, a FIFO or a device in its
// place is left alone, with one warning, and the events are kept for this run only.
class Analytics {
public:
    // Bounds what readEvents reads: about a million events.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    // `folder` empty: there is nowhere to keep them, the events live for this run only.
    explicit Analytics(std::filesystem::path folder);

    void logEvent(std::string_view name);
    const std::vector<std::string>& events() const { return events_; }
    const std::filesystem::path& file() const { return file_; }

    // Reads the event names back from a file, skipping lines that do not parse.
    static std::vector<std::string> readEvents(const std::filesystem::path& file);

private:
    // Appends one line; the reason when it cannot.
    std::string append(const std::string& line) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::vector<std::string> events_;
    bool warned_ = false;
};

} // namespace platform
