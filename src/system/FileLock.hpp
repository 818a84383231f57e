#pragma once

#include "system/UniqueFd.hpp"

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

// Advisory locks (flock) between game processes that share a data folder. A holder keeps a
// lock only for the few milliseconds of a file write. A game never waits for one during play:
// it tries once and, when another game holds it, tries again at a later frame; only the last
// try at exit waits, and that for a bounded time. Locks end when the descriptor is closed, on
// every path.

// Takes an exclusive lock on an open file, waiting at most `wait` for another holder to let go;
// false (errno set, EWOULDBLOCK when it stays taken) when it is not taken.
bool lockExclusive(int fd, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

struct FileLockResult {
    UniqueFd fd;       // holds the lock; empty when not taken
    bool busy = false; // another game holds it: worth trying again later
    std::string error; // why not, when not taken
    explicit operator bool() const { return static_cast<bool>(fd); }
};

// Opens the lock file `path` (made if missing, never through a symbolic link) and locks it. A
// folder, a symbolic link (live or dangling) or anything but a regular file at its name could
// never be locked: it is set aside as NAME.bad (with one line on stderr) and a lock file made
// in its place.
FileLockResult lockFile(const std::filesystem::path& path,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(0));

} // namespace platform
