#pragma once

// A token bucket: `perSecond` messages a second sustained, with bursts of up to `burst`.
#include <algorithm>
#include <chrono>

namespace zarvo::relay {

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(double perSecond, double burst, Clock::time_point now)
        : perSecond_(perSecond), burst_(burst), tokens_(burst), last_(now) {}

    // Takes one message; false when the client is over its rate.
    bool take(Clock::time_point now) {
        const double elapsed = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        tokens_ = std::min(burst_, tokens_ + elapsed * perSecond_);
        if (tokens_ < 1.0) {
            return false;
        }
        tokens_ -= 1.0;
        return true;
    }

private:
    double perSecond_;
    double burst_;
    double tokens_;
    Clock::time_point last_;
};

} // namespace zarvo::relay
