// Starts a program that prints `--timing` lines and reports, one figure a line:
//     first_frame_ms  process start to the first presented frame
//     rss_mib         resident memory at --rss-at seconds
//     cpu_percent     CPU of all its threads between --cpu-from and --cpu-to seconds, in % of one
//     core cpu_ms_per_frame the same CPU divided by the frames shown meanwhile frames frames run
//     and frames drawn
// usage: bench_measure [--rss-at S] [--cpu-from S --cpu-to S] -- PROGRAM ARGS...
#include <dirent.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Resident memory in MiB, from /proc.
double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return -1.0;
}

// CPU time of every thread of the process so far, in nanoseconds (schedstat is exact; the tick
// counts of /proc/PID/stat are 10 ms coarse).
double cpuNanoseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0.0;
    if (DIR* dir = ::opendir(tasks.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.') {
                continue;
            }
            std::ifstream stat(tasks + "/" + e->d_name + "/schedstat");
            double ns = 0.0;
            if (stat >> ns) {
                total += ns;
            }
        }
        ::closedir(dir);
    }
    return total;
}

} // namespace

int main(int argc, char* argv[]) {
    double rssAt = -1.0;
    double cpuFrom = -1.0;
    double cpuTo = -1.0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) {
            break;
        }
        const double value = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--rss-at") == 0) {
            rssAt = value;
        } else if (std::strcmp(argv[i], "--cpu-from") == 0) {
            cpuFrom = value;
        } else if (std::strcmp(argv[i], "--cpu-to") == 0) {
            cpuTo = value;
        }
    }
    if (i >= argc - 1) {
        std::fprintf(
            stderr,
            "usage: bench_measure [--rss-at S] [--cpu-from S --cpu-to S] -- PROGRAM ARGS...\n");
        return 2;
    }
    char** program = argv + i + 1;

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
        ::execvp(program[0], program);
        std::perror("exec");
        std::_Exit(127);
    }
    ::close(out[1]);

    std::string text;
    double rss = -1.0;
    double cpuStart = -1.0;
    double cpuEnd = -1.0;
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        ::poll(&p, 1, 5);
        if (p.revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n <= 0) {
                break; // the program closed its stderr: it has ended
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        const double t = since(t0);
        if (rssAt >= 0 && rss < 0 && t >= rssAt) {
            rss = residentMiB(pid);
        }
        if (cpuFrom >= 0 && cpuStart < 0 && t >= cpuFrom) {
            cpuStart = cpuNanoseconds(pid);
        }
        if (cpuTo >= 0 && cpuEnd < 0 && t >= cpuTo) {
            cpuEnd = cpuNanoseconds(pid);
        }
    }
    const double runSeconds = since(t0);
    int status = 0;
    ::waitpid(pid, &status, 0);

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
    if (rss >= 0) {
        std::printf("rss_mib %.1f\n", rss);
    }
    if (cpuStart >= 0 && cpuEnd >= 0) {
        const double window = cpuTo - cpuFrom;
        const double cpu = (cpuEnd - cpuStart) / 1e9;
        std::printf("cpu_percent %.2f\n", 100.0 * cpu / window);
        if (frames > 0) {
            const double shownFor = runSeconds - (firstNs > 0 ? (firstNs - t0ns) / 1e9 : 0.0);
            const double framesInWindow = window * frames / shownFor;
            std::printf("cpu_ms_per_frame %.2f\n", 1000.0 * cpu / framesInWindow);
        }
    }
    std::printf("frames %ld drawn %ld\n", frames, drawn);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
