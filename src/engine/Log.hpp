#pragma once

#include <cstddef>
#include <deque>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The diagnostic log: exactly the given text, one line each. Echoed to stdout in the game; the
// latest lines are kept for tests, and only those, so that a long run does not grow with it.
class Log {
public:
    // A few hundred matches' worth of the ad pacing's lines.
    static constexpr std::size_t kKeptLines = 1024;

    explicit Log(bool echo = false) : echo_(echo) {}
    void line(std::string_view text) {
        if (kept_.size() == kKeptLines) {
            kept_.pop_front();
        }
        kept_.emplace_back(text);
        if (echo_) {
            std::cout << text << '\n' << std::flush;
        }
    }
    // The kept lines, oldest first.
    std::vector<std::string> lines() const { return {kept_.begin(), kept_.end()}; }

private:
    const bool echo_;
    std::deque<std::string> kept_;
};

} // namespace platform
