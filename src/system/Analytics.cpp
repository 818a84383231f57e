/*
 * Each event goes into a bounded list in memory and, when there is a file, as one JSON line into
 * waiting_. Every flush hands the whole of waiting_ to append, which opens the file afresh, checks
 * what it opened, takes the lock and writes; closing the descriptor on return lets the lock go.
 * append answers with an empty string on success and a reason otherwise, and flush decides from
 * that and from busy whether the lines are kept for another try.
 */
#include "system/Analytics.hpp"

#include "system/FileLock.hpp"
#include "system/RegularFile.hpp"
#include "system/UniqueFd.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

Analytics::Analytics(fs::path folder)
    : folder_(std::move(folder)),
      file_(folder_.empty() ? fs::path() : folder_ / "analytics.jsonl") {}

// The one flush that waits. If the lock is still taken after half a second, the non-zero wait
// makes flush warn and drop the lines instead of keeping them.
Analytics::~Analytics() {
    if (!waiting_.empty()) {
        flush(std::chrono::milliseconds(500));
    }
}

void Analytics::logEvent(std::string_view name) {
    // The oldest name makes room before the new one goes in, so the list never passes kKeptEvents,
    // while logged_ goes on counting.
    if (events_.size() == kKeptEvents) {
        events_.pop_front();
    }
    events_.emplace_back(name);
    ++logged_;
    if (file_.empty()) {
        return;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const nlohmann::json line = {{"event", std::string(name)}, {"timeMs", ms}};
    // The bound is checked before the line is added, so the buffer can pass it by one line. A line
    // left out here is missing from the file only; its name is already in events_.
    if (waiting_.size() < kMostWaitingBytes) {
        waiting_ += line.dump() + "\n";
    }
    flush(std::chrono::milliseconds(0));
}

void Analytics::retry() {
    if (!waiting_.empty()) {
        flush(std::chrono::milliseconds(0));
    }
}

void Analytics::flush(std::chrono::milliseconds wait) {
    bool busy = false;
    const std::string why = append(waiting_, wait, busy);
    // Only a lock found taken without waiting keeps the lines. Any other outcome, success or
    // failure, falls through to the clear below, so a file that cannot be used does not make
    // waiting_ grow.
    if (busy && wait.count() == 0) {
        return; // a later frame tries again
    }
    if (!why.empty()) {
        warnOnce(why);
    }
    waiting_.clear();
}

void Analytics::warnOnce(const std::string& why) {
    if (!warned_) {
        warned_ = true;
        std::cerr << "zarvo: analytics: cannot append to " << file_.string() << ": " << why
                  << "; events are kept for this run only\n";
    }
}

std::string Analytics::append(const std::string& lines, std::chrono::milliseconds wait,
                              bool& busy) const {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Non-blocking, so that a FIFO in the file's place cannot hold the game up; never through a
    // link, so that nothing planted there makes the game append to another file.
    const UniqueFd fd(::open(
        file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!fd) {
        return errno == ELOOP ? "it is a symbolic link, which is not followed"
                              : std::strerror(errno);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    if (!lockExclusive(fd.get(), wait)) {
        busy = errno == EWOULDBLOCK;
        return busy ? "another game process keeps it locked" : std::strerror(errno);
    }
    // Under the lock the size is the end every other writer sees too.
    if (::fstat(fd.get(), &info) != 0) {
        return std::strerror(errno);
    }
    // Starting from a newline lets an empty file count as properly ended. A file ending in a torn
    // {"eve gets a newline first, so the fragment stays a line of its own, which readEvents skips.
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd.get(), &last, 1, info.st_size - 1) != 1) {
        return std::strerror(errno);
    }
    const std::string bytes = last == '\n' ? lines : "\n" + lines;
    std::size_t done = 0;
    // A write may take only part of the bytes, so the loop goes on from done. The lock is held
    // throughout, which keeps the pieces together among writers that take it.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0 ? "nothing was written" : std::strerror(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::vector<std::string> Analytics::readEvents(const fs::path& file) {
    std::vector<std::string> names;
    std::istringstream in(readRegularFile(file, kMaxFileBytes).bytes);
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions switched off, a bad line parses to a discarded value, which is no
        // object, and the test below passes over it.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object() && json.contains("event") && json["event"].is_string()) {
            names.push_back(json["event"].get<std::string>());
        }
    }
    return names;
}

} // namespace platform
