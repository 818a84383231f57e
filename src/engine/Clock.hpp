#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// The game clock. It advances by each frame's delta, clamped so that a long stall (a debugger,
// a slow disk) does not fast-forward the game, and stands still while any pause reason holds.
// Game time is a double wherever it is kept or compared: after a long run (a simulation of tens
// of thousands of matches reads millions of seconds) a float would only tell half seconds apart.
class Clock {
public:
    static constexpr double kMaxDelta = 1.0 / 3.0;
    // Times are sums of frame deltas, rounded on the way; two this close are the same moment.
    static constexpr double kSlack = 1e-7;

    enum class PauseReason : std::uint8_t { Background = 1, Modal = 2, FocusLost = 4, Scene = 8 };

    // Returns the delta actually applied.
    double advance(double delta) { return advance(delta, kMaxDelta); }
    // The same with a limit of the caller's, for a frame that follows a stretch in which the
    // game knew that nothing was due.
    double advance(double delta, double maxDelta) {
        if (pauses_ != 0 || delta <= 0.0) {
            return 0.0;
        }
        const double applied = std::min(delta, maxDelta);
        now_ += applied;
        return applied;
    }

    double now() const { return now_; }

    void setPaused(PauseReason reason, bool paused) {
        const auto bit = static_cast<std::uint8_t>(reason);
        pauses_ = paused ? (pauses_ | bit) : (pauses_ & ~bit);
    }
    bool paused() const { return pauses_ != 0; }
    bool pausedFor(PauseReason reason) const {
        return (pauses_ & static_cast<std::uint8_t>(reason)) != 0;
    }

private:
    double now_ = 0.0;
    std::uint8_t pauses_ = 0;
};

} // namespace platform
