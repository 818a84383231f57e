#pragma once

// The servers a relay test needs, each a child process on 127.0.0.1 that dies with the test:
// a redis-server of its own and relay processes sharing it.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class ServerProcess {
public:
    // Starts `argv`; its lines on stdout come back through nextLine().
    explicit ServerProcess(std::vector<std::string> argv) {
        int out[2];
        if (::pipe(out) != 0) {
            throw std::runtime_error("pipe failed");
        }
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // The server goes when the test does, however the test ends.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) {
                ::_exit(127);
            }
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> args;
            for (auto& a : argv) {
                args.push_back(a.data());
            }
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = ::fdopen(out[0], "r");
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            // A server that does not stop on its own in 5 s is ended.
            for (int i = 0; i < 250; ++i) {
                if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (pid_ > 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        if (out_) {
            std::fclose(out_);
        }
    }

    // The next line the process printed; empty once it ended.
    std::string nextLine() {
        char line[512];
        return std::fgets(line, sizeof line, out_) ? std::string(line) : std::string();
    }
    // Its exit code once it ended by itself within `seconds`; -1 otherwise (it is then ended).
    int exitCode(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
};

// A port nobody listens on now, for a server that must be told its port.
inline std::uint16_t freePort() {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

inline bool listening(std::uint16_t port) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    boost::system::error_code ec;
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port}, ec);
    return !ec;
}

class RedisServer {
public:
    RedisServer()
        : port_(freePort()),
          process_({ZARVO_REDIS_SERVER, "--port", std::to_string(port_), "--bind", "127.0.0.1",
                    "--save", "", "--appendonly", "no", "--loglevel", "warning"}) {
        // Redis takes a moment to listen; 5 s at most.
        for (int i = 0; i < 250 && !listening(port_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_;
    ServerProcess process_;
};

class RelayServer {
public:
    // `extra` are more of the relay's options (shorter limits for a test, allowed origins).
    RelayServer(const std::string& redis, std::vector<std::string> extra = {})
        : process_(arguments(redis, std::move(extra))) {
        const std::string line = process_.nextLine();
        const auto at = line.find("ws://127.0.0.1:");
        if (at == std::string::npos) {
            throw std::runtime_error("the relay did not start: " + line);
        }
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(at + 15)));
        url_ = "ws://127.0.0.1:" + std::to_string(port_);
    }
    std::uint16_t port() const { return port_; }
    const std::string& url() const { return url_; }

private:
    static std::vector<std::string> arguments(const std::string& redis,
                                              std::vector<std::string> extra) {
        std::vector<std::string> argv{ZARVO_RELAY_EXE, "--port", "0", "--redis", redis};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return argv;
    }
    ServerProcess process_;
    std::uint16_t port_ = 0;
    std::string url_;
};
