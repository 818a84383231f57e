#pragma once

// Starts the game executable in the background, to be signalled while it runs.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

class GameProcess {
public:
    // `env` are NAME=value words for env(1); the output goes to `output`.
    GameProcess(const std::string& env, const std::string& args, std::filesystem::path output)
        : output_(std::move(output)) {
        const std::string command = "exec env " + env + " '" + ZARVO_EXE + "' " + args + " >'" +
                                    output_.string() + "' 2>&1";
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    void signal(int number) const { ::kill(pid_, number); }

    // Waits up to `seconds` for `ready` to hold, checking every 20 ms; false if it never did
    // or the game ended first.
    bool waitFor(const std::function<bool()>& ready, double seconds = 30.0) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (ready()) {
                return true;
            }
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
                exited_ = true;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The exit code once it ended, within `seconds`; -1 if a signal ended it or it did not end.
    int exitCode(double seconds = 30.0) {
        if (!exited_) {
            waitFor([] { return false; }, seconds);
        }
        if (!exited_) {
            return -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    std::string output() const {
        std::stringstream text;
        text << std::ifstream(output_).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
};
