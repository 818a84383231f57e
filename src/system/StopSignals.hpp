#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// While one is alive, SIGINT, SIGTERM, SIGHUP and SIGQUIT ask the run to stop after the frame
// under way instead of ending the process at once, so that the run still writes what it owes
// (a report, the last line of a recording) and removes its temporary folder. The handler only
// notes the signal; the run's loop reads it between frames. Each signal is caught once: a second
// one ends the process as usual, so a run stuck in a call that never returns can still be
// ended. Make it before SDL starts, which then leaves these signals alone.
class StopSignals {
public:
    // Throws std::logic_error while another one is alive: the signals have one set of handlers.
    StopSignals();
    // Puts back the handlers that were there before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop; 0 while none has.
    int received() const;
    bool requested() const { return received() != 0; }
    // A descriptor that turns readable when a signal asks the run to stop, so that a loop asleep
    // until its next event can wake for it.
    int wakeFd() const { return wake_[0]; }

    // Says in one line on stderr that the signal stopped the run after `frame`, and how far the
    // run got if `progress` tells; returns the run's exit code, 128 and the signal's number, as
    // a shell shows a process that a signal ended.
    int reportStop(std::uint64_t frame, std::string_view progress = {}) const;

    // "SIGTERM" and so on.
    static const char* name(int signal);

private:
    std::array<struct sigaction, 4> previous_{};
    std::array<int, 2> wake_{-1, -1}; // a pipe: the handler writes, wakeFd() reads
};

} // namespace platform
