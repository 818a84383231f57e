/*
 * Reads /proc for a process's descendants, their resident memory and their threads' CPU counters.
 * Parent links are gathered in one pass and then followed level by level, so the tree is a
 * snapshot that may be stale once its ids reach the two readers. These take an entry they cannot
 * open as an ended process and skip it or give 0.
 */
#include "ProcessTree.hpp"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

namespace {

// Every process's parent.
std::multimap<pid_t, pid_t> childrenByParent() {
    std::multimap<pid_t, pid_t> children;
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return children;
    }
    while (dirent* e = ::readdir(proc)) {
        // Names such as "self" or ".." give 0 and are passed over.
        const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0) {
            continue;
        }
        std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...": the name may hold spaces and brackets, so read after the
        // last closing one.
        const auto close = line.rfind(')');
        // In "12 (a) S 7" the bracket is at 5 and the parent starts at 5 + 4 = 9; a shorter line
        // has no parent to read.
        if (close == std::string::npos || close + 4 >= line.size()) {
            continue;
        }
        const pid_t parent = static_cast<pid_t>(std::atoi(line.c_str() + close + 4));
        children.emplace(parent, pid);
    }
    ::closedir(proc);
    return children;
}

} // namespace

std::vector<pid_t> processTree(pid_t root) {
    const auto children = childrenByParent();
    std::vector<pid_t> tree{root};
    // The vector grows during the walk: an index survives the reallocation, an iterator would not.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto [from, to] = children.equal_range(tree[i]);
        for (auto it = from; it != to; ++it) {
            tree.push_back(it->second);
        }
    }
    return tree;
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // A prefix test; atof then stops at the unit, so 2048 kB gives 2.0.
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

std::map<pid_t, ThreadCpu> threadCpu(const std::vector<pid_t>& processes) {
    std::map<pid_t, ThreadCpu> cpu;
    for (const pid_t pid : processes) {
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
        DIR* dir = ::opendir(tasks.c_str());
        if (!dir) {
            continue;
        }
        while (dirent* e = ::readdir(dir)) {
            if (e->d_name[0] == '.') {
                continue;
            }
            const std::string task = tasks + "/" + e->d_name;
            std::ifstream stat(task + "/schedstat");
            double ns = 0.0;
            double waited = 0.0;
            long long runs = 0;
            // A thread that ended since the listing fails here and is left out; waited is read
            // only to reach the third field.
            if (stat >> ns >> waited >> runs) {
                std::string name;
                std::getline(std::ifstream(task + "/comm"), name);
                cpu[static_cast<pid_t>(std::atoi(e->d_name))] = {pid, ns, runs, name};
            }
        }
        ::closedir(dir);
    }
    return cpu;
}

} // namespace bench
