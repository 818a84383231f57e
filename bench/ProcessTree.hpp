#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

// A program and every process it started (a desktop game may start helpers of its own), read
// from /proc.
namespace bench {

// The process and its descendants alive now, the process first.
std::vector<pid_t> processTree(pid_t root);

// Resident memory (VmRSS) of one process in MiB; 0 when it has ended.
double residentMiB(pid_t pid);

// CPU time of every thread of each process so far, in nanoseconds (schedstat is exact; the tick
// counts of /proc/PID/stat are 10 ms coarse).
std::map<pid_t, double> cpuNanoseconds(const std::vector<pid_t>& processes);

} // namespace bench
