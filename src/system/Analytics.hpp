#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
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
//
// When another game holds the lock the lines wait, and go with the next event or frame (retry)
// that finds it free; what still waits when the analytics go is tried once more, for a bounded
// time. The game keeps only the latest events in memory, so a long run does not grow with them.
class Analytics {
public:
    // Bounds what readEvents reads: about a million events.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    // A few hundred matches' worth, as the diagnostic log keeps.
    static constexpr std::size_t kKeptEvents = 1024;
    // Lines waiting for the lock beyond this are dropped: another game holds it for good.
    static constexpr std::size_t kMostWaitingBytes = 1u << 20;

    // `folder` empty: there is nowhere to keep them, the events live for this run only.
    explicit Analytics(std::filesystem::path folder);
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;
    ~Analytics();

    void logEvent(std::string_view name);
    // The latest kKeptEvents event names, oldest first.
    std::vector<std::string> events() const { return {events_.begin(), events_.end()}; }
    // How many events were logged in all.
    std::size_t logged() const { return logged_; }
    const std::filesystem::path& file() const { return file_; }

    // Called once a frame: lines that wait for the lock are tried again.
    void retry();
    bool waiting() const { return !waiting_.empty(); }

    // Reads the event names back from a file, skipping lines that do not parse.
    static std::vector<std::string> readEvents(const std::filesystem::path& file);

private:
    // Appends the waiting lines in one write, waiting at most `wait` for the lock.
    void flush(std::chrono::milliseconds wait);
    // Appends `lines`; the reason when it cannot, with `busy` set when the lock is taken.
    std::string append(const std::string& lines, std::chrono::milliseconds wait, bool& busy) const;
    void warnOnce(const std::string& why);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::deque<std::string> events_;
    std::size_t logged_ = 0;
    std::string waiting_; // lines the lock kept out so far
    bool warned_ = false;
};

} // namespace platform
