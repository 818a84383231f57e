#pragma once

#include <chrono>

namespace platform::sdl {

// Holds frames to a target rate by sleeping (never spinning) until each frame is due, and
// measures the real time between frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    FramePacer() : last_(Clock::now()), due_(last_) {}

    // Sleeps until the next frame at `fps` frames per second is due.
    void sleepUntilDue(double fps);
    // The real seconds since the previous call (the first call: since construction or restart).
    double tick();
    // Starts counting afresh from now, as if just constructed.
    void restart() { last_ = due_ = Clock::now(); }
    // After a wait of the caller's own: the next frame is due one period from now. The time
    // since the previous frame still counts for tick().
    void resync() { due_ = Clock::now(); }

private:
    Clock::time_point last_;
    Clock::time_point due_;
};

} // namespace platform::sdl
