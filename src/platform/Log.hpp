#pragma once

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The diagnostic log: exactly the given text, one line each. Kept for tests, echoed to stdout
// in the game.
class Log {
public:
    explicit Log(bool echo = false) : echo_(echo) {}
    void line(std::string_view text) {
        lines_.emplace_back(text);
        if (echo_) {
            std::cout << text << '\n' << std::flush;
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }
    void setEcho(bool echo) { echo_ = echo; }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

} // namespace platform
