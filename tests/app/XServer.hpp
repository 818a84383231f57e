#pragma once

// An X server for a test alone: a window on a real display, where the machine has Xvfb.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

// An Xvfb for the test alone, on the first free display; it says which once it is ready, on a
// pipe that stays open for as long as it runs (Xvfb fails when it writes into a closed one).
// `screen`: its size and depth, as Xvfb's -screen takes them.
class XServer {
public:
    // How long Xvfb may take to say its display, on a loaded machine.
    static constexpr std::chrono::seconds kReadyWithin{30};

    explicit XServer(const char* screen = "540x960x24") {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        ::close(ready[1]);
        readyFd_ = ready[0];
        if (pid_ > 0) {
            display_ = readDisplay();
        }
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (readyFd_ >= 0) {
            ::close(readyFd_);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when no Xvfb could start.
    const std::string& display() const { return display_; }

private:
    // ":N" once Xvfb has written the whole line "N\n", however it comes (in pieces, or after a
    // signal broke the wait); empty when it ends or says nothing in time.
    std::string readDisplay() const {
        const auto deadline = std::chrono::steady_clock::now() + kReadyWithin;
        std::string line;
        while (line.size() < 16) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return {};
            }
            pollfd wait{readyFd_, POLLIN, 0};
            const int polled = ::poll(&wait, 1, static_cast<int>(left.count()));
            if (polled < 0 && errno == EINTR) {
                continue;
            }
            if (polled <= 0) {
                return {};
            }
            char c = 0;
            const ssize_t got = ::read(readyFd_, &c, 1);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (got <= 0) {
                return {}; // Xvfb ended without a display
            }
            if (c == '\n') {
                return line.empty() ? std::string() : ":" + line;
            }
            line += c;
        }
        return {};
    }

    pid_t pid_ = -1;
    int readyFd_ = -1;
    std::string display_;
};
