#include "sdl/FramePacer.hpp"

#include <thread>

namespace platform::sdl {

void FramePacer::sleepUntilDue(double fps) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    due_ += period;
    const auto now = Clock::now();
    if (due_ < now - period) {
        due_ = now; // fell behind (a slow frame, a stall): start afresh instead of racing
        return;
    }
    std::this_thread::sleep_until(due_);
}

double FramePacer::tick() {
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

} // namespace platform::sdl
