#pragma once

// An X server for a test alone: a window on a real display, where the machine has Xvfb.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// An Xvfb for the test alone, on the first free display; it says which once it is ready.
// `screen`: its size and depth, as Xvfb's -screen takes them.
class XServer {
public:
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
        char reply[16] = {}; // "N\n"
        if (pid_ > 0 && ::read(ready[0], reply, sizeof reply - 1) > 0) {
            display_ = std::string(":") + reply;
            display_.erase(display_.find_last_not_of('\n') + 1);
        }
        ::close(ready[0]);
    }
    ~XServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when no Xvfb could start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
