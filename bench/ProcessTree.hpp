#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A program and every process it started (a desktop game may start helpers of its own), read
// from /proc.
namespace bench {

// The process and its descendants alive now, the process first.
std::vector<pid_t> processTree(pid_t root);

// Resident memory (VmRSS) of one process in MiB; 0 when it has ended.
double residentMiB(pid_t pid);

struct ThreadCpu {
    pid_t process;
    double nanoseconds; // CPU time so far
    long long runs;     // times it was put on a CPU so far: its wake-ups, and preemptions
    std::string name;
};
// CPU time and runs of every thread of the processes, by thread id (schedstat is exact; the
// tick counts of /proc/PID/stat are 10 ms coarse). By thread, so that one ending between two
// readings takes only its own time out of the sum.
std::map<pid_t, ThreadCpu> threadCpu(const std::vector<pid_t>& processes);

} // namespace bench
