// Starts a program and reports, one figure a line:
//     first_frame_ms         process start to the first frame the program says it presented
//                            (its `zarvo: first frame presented at NS ns` line)
//     screen_first_frame_ms  process start to its window first showing a painted picture, seen
//                            from the X server (--watch-screen): the same yardstick for any program
//     screen_settled_ms      process start to the last change of that picture before it stood
//                            still for half a second
//     rss_mib                resident memory (VmRSS) of the process alone at --rss-at seconds
//     helpers_rss_mib        the same summed over the processes it started, and their count
//     cpu_percent            CPU of all its threads between --cpu-from and --cpu-to seconds, in %
//                            of one core; helpers_cpu_percent the same for the processes it started
//     wakeups_per_second     times its threads were put on a CPU meanwhile, per second
//     thread NAME ...        both figures for each of its threads
//     cpu_ms_per_frame       that CPU divided by the frames shown meanwhile (`zarvo: N frames`)
//     frames                 frames run and frames drawn
// usage: bench_measure [--rss-at S] [--cpu-from S --cpu-to S] [--stop-at S] [--watch-screen]
//                      [--picture PREFIX] -- PROGRAM ARGS...
// --stop-at ends the program and its helpers (SIGTERM) at S seconds, for programs that run until
// closed; --picture P writes what --watch-screen saw first and settled on as P-first.png and
// P-settled.png.
#include "ProcessTree.hpp"
#include "ScreenWatch.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLookEvery = 0.004; // seconds between looks at the screen
constexpr double kStillFor = 0.5;    // a picture unchanged this long has settled

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

struct Options {
    double rssAt = -1.0;
    double cpuFrom = -1.0;
    double cpuTo = -1.0;
    double stopAt = -1.0;
    bool watchScreen = false;
    std::string picture;
    char** program = nullptr;
};

std::optional<Options> parse(int argc, char* argv[]) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string name = argv[i];
        if (name == "--watch-screen") {
            o.watchScreen = true;
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const char* value = argv[++i];
        if (name == "--rss-at") {
            o.rssAt = std::atof(value);
        } else if (name == "--cpu-from") {
            o.cpuFrom = std::atof(value);
        } else if (name == "--cpu-to") {
            o.cpuTo = std::atof(value);
        } else if (name == "--stop-at") {
            o.stopAt = std::atof(value);
        } else if (name == "--picture") {
            o.picture = value;
            o.watchScreen = true;
        } else {
            return std::nullopt;
        }
    }
    if (i >= argc - 1) {
        return std::nullopt;
    }
    o.program = argv + i + 1;
    return o;
}

void signalTree(pid_t pid, int signal) {
    for (const pid_t p : bench::processTree(pid)) {
        ::kill(p, signal);
    }
}

// CPU used between two readings, in seconds, by the program (alone) or by the processes it
// started; a thread that began meanwhile counts from nothing.
double cpuBetween(const std::map<pid_t, bench::ThreadCpu>& start,
                  const std::map<pid_t, bench::ThreadCpu>& end, bool alone, pid_t pid) {
    double total = 0.0;
    for (const auto& [thread, cpu] : end) {
        if ((cpu.process == pid) != alone) {
            continue;
        }
        const auto before = start.find(thread);
        total += cpu.nanoseconds - (before == start.end() ? 0.0 : before->second.nanoseconds);
    }
    return total / 1e9;
}

// Runs of the program's threads between two readings, per second of the window; a thread that
// began meanwhile counts from nothing.
double wakeupsBetween(const std::map<pid_t, bench::ThreadCpu>& start,
                      const std::map<pid_t, bench::ThreadCpu>& end, pid_t pid, double window) {
    long long total = 0;
    for (const auto& [thread, cpu] : end) {
        if (cpu.process == pid) {
            const auto before = start.find(thread);
            total += cpu.runs - (before == start.end() ? 0 : before->second.runs);
        }
    }
    return static_cast<double>(total) / window;
}

// One line a thread of the program: its CPU in % of one core and its runs per second.
void printThreads(const std::map<pid_t, bench::ThreadCpu>& start,
                  const std::map<pid_t, bench::ThreadCpu>& end, pid_t pid, double window) {
    for (const auto& [thread, cpu] : end) {
        if (cpu.process != pid) {
            continue;
        }
        const auto before = start.find(thread);
        const bool began = before == start.end();
        std::string name = cpu.name; // one word, for the scripts that read these lines
        std::replace(name.begin(), name.end(), ' ', '_');
        std::printf("thread %s cpu_percent %.3f wakeups_per_second %.1f\n", name.c_str(),
                    100.0 * (cpu.nanoseconds - (began ? 0.0 : before->second.nanoseconds)) / 1e9 /
                        window,
                    static_cast<double>(cpu.runs - (began ? 0 : before->second.runs)) / window);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "usage: bench_measure [--rss-at S] [--cpu-from S --cpu-to S] "
                             "[--stop-at S] [--watch-screen] [--picture PREFIX] -- PROGRAM "
                             "ARGS...\n");
        return 2;
    }
    const Options& o = *parsed;
    std::unique_ptr<bench::ScreenWatch> screen;
    try {
        if (o.watchScreen) {
            screen = std::make_unique<bench::ScreenWatch>();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_measure: %s\n", e.what());
        return 2;
    }

    int out[2];
    if (::pipe(out) != 0) {
        return 1;
    }
    const auto t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::execvp(o.program[0], o.program);
        std::perror("exec");
        std::_Exit(127);
    }
    ::close(out[1]);

    std::string text;
    double screenFirst = -1.0;
    double screenChanged = -1.0;
    double screenSettled = -1.0;
    double nextLook = 0.0;
    double rss = -1.0;
    double helpersRss = 0.0;
    std::size_t helpers = 0;
    std::map<pid_t, bench::ThreadCpu> cpuStart;
    std::map<pid_t, bench::ThreadCpu> cpuEnd;
    bool stopped = false;
    bool killed = false;
    int status = 0;
    // Helpers may keep the program's stderr open after it ends, so the loop waits for the
    // program itself, not for the end of its output.
    bool outputOpen = true;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // A closed pipe would wake poll at once, again and again: then it only waits.
        pollfd p{outputOpen ? out[0] : -1, POLLIN, 0};
        ::poll(&p, 1, screen && screenSettled < 0 ? 1 : 5); // finer while watching the screen
        if (p.revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, static_cast<std::size_t>(n));
            } else {
                outputOpen = false;
            }
        }
        // Every 4 ms: reading the whole window costs the X server about a millisecond.
        if (screen && screenSettled < 0 && since(t0) >= nextLook) {
            try {
                const bench::ScreenWatch::Look look = screen->look();
                const double t = since(t0);
                nextLook = t + kLookEvery;
                if (look.painted && screenFirst < 0) {
                    screenFirst = t;
                }
                if (look.painted && (look.changed || screenChanged < 0)) {
                    screenChanged = t;
                }
                if (screenChanged >= 0 && t - screenChanged >= kStillFor) {
                    screenSettled = screenChanged;
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "bench_measure: %s\n", e.what());
                signalTree(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                return 2;
            }
        }
        const double t = since(t0);
        if (o.rssAt >= 0 && rss < 0 && t >= o.rssAt) {
            const std::vector<pid_t> tree = bench::processTree(pid);
            rss = bench::residentMiB(pid);
            helpers = tree.size() - 1;
            for (std::size_t i = 1; i < tree.size(); ++i) {
                helpersRss += bench::residentMiB(tree[i]);
            }
        }
        if (o.cpuFrom >= 0 && cpuStart.empty() && t >= o.cpuFrom) {
            cpuStart = bench::threadCpu(bench::processTree(pid));
        }
        if (o.cpuTo >= 0 && cpuEnd.empty() && t >= o.cpuTo) {
            cpuEnd = bench::threadCpu(bench::processTree(pid));
        }
        if (o.stopAt >= 0 && !stopped && t >= o.stopAt) {
            signalTree(pid, SIGTERM);
            stopped = true;
        }
        if (stopped && !killed && t >= o.stopAt + 3.0) {
            signalTree(pid, SIGKILL); // it did not heed the request to end
            killed = true;
        }
    }
    const double runSeconds = since(t0);
    if (stopped) {
        signalTree(pid, SIGTERM); // helpers left behind by the program
    }
    for (pollfd p{out[0], POLLIN, 0}; ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);) {
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }

    long long firstNs = 0;
    long frames = 0;
    long drawn = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (std::sscanf(line.c_str(), "zarvo: first frame presented at %lld ns", &firstNs) == 1) {
            continue;
        }
        if (std::sscanf(line.c_str(), "zarvo: %ld frames, %ld drawn", &frames, &drawn) == 2) {
            continue;
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    const long long t0ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
    if (firstNs > 0) {
        std::printf("first_frame_ms %.1f\n", (firstNs - t0ns) / 1e6);
    }
    if (screenFirst >= 0) {
        std::printf("screen_first_frame_ms %.1f\n", screenFirst * 1000.0);
    }
    if (screenSettled >= 0) {
        std::printf("screen_settled_ms %.1f\n", screenSettled * 1000.0);
    }
    if (screenFirst >= 0 && !o.picture.empty()) {
        try {
            screen->saveFirstPicture(o.picture + "-first.png");
            if (screenSettled >= 0) {
                screen->saveLatestPicture(o.picture + "-settled.png");
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench_measure: %s\n", e.what());
        }
    }
    if (rss >= 0) {
        std::printf("rss_mib %.1f\n", rss);
        std::printf("helpers_rss_mib %.1f helpers %zu\n", helpersRss, helpers);
    }
    if (!cpuStart.empty() && !cpuEnd.empty()) {
        const double window = o.cpuTo - o.cpuFrom;
        const double cpu = cpuBetween(cpuStart, cpuEnd, true, pid);
        std::printf("cpu_percent %.3f\n", 100.0 * cpu / window);
        std::printf("wakeups_per_second %.2f\n", wakeupsBetween(cpuStart, cpuEnd, pid, window));
        printThreads(cpuStart, cpuEnd, pid, window);
        std::printf("helpers_cpu_percent %.2f\n",
                    100.0 * cpuBetween(cpuStart, cpuEnd, false, pid) / window);
        if (frames > 0) {
            const double shownFor = runSeconds - (firstNs > 0 ? (firstNs - t0ns) / 1e9 : 0.0);
            const double framesInWindow = window * frames / shownFor;
            std::printf("cpu_ms_per_frame %.2f\n", 1000.0 * cpu / framesInWindow);
        }
    }
    std::printf("frames %ld drawn %ld\n", frames, drawn);
    if (stopped) {
        return 0; // ended by us, as asked
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
