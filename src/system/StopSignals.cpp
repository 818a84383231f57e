#include "system/StopSignals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::array<int, 4> kSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A signal handler has nowhere else to write; one StopSignals at a time owns these. A lock-free
// atomic is safe to store from a handler, and the main thread sees it whichever thread the
// signal interrupted.
std::atomic<int> gReceived{0};
std::atomic<bool> gAlive{false};
std::atomic<int> gWake{-1}; // the write end of the alive one's pipe
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void noteStopSignal(int signal) {
    int none = 0;
    gReceived.compare_exchange_strong(none, signal); // the first one names the stop
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(gWake.load(), &byte, 1); // safe in a handler
}

} // namespace

StopSignals::StopSignals() {
    if (gAlive.exchange(true)) {
        throw std::logic_error("only one StopSignals may be alive at a time");
    }
    gReceived = 0;
    if (::pipe(wake_.data()) == 0) {
        for (const int fd : wake_) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        gWake = wake_[1];
    }
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on (SDL and the sound server need not see EINTR); the second
    // signal of a kind finds the default action back.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    gWake = -1;
    for (const int fd : wake_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    gAlive = false;
}

int StopSignals::received() const {
    return gReceived.load();
}

int StopSignals::reportStop(std::uint64_t frame, std::string_view progress) const {
    const int signal = received();
    std::cerr << "zarvo: stopped by " << name(signal) << " after frame " << frame
              << (progress.empty() ? "" : ", ") << progress << '\n';
    return 128 + signal;
}

const char* StopSignals::name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    case SIGQUIT:
        return "SIGQUIT";
    default:
        return "a signal";
    }
}

} // namespace platform
