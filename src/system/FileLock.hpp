#pragma once

#include "system/UniqueFd.hpp"

#include <filesystem>
#include <string>

namespace platform {

// Advisory locks (flock) between game processes that share a data folder. A holder keeps a
// lock only for the few milliseconds of a file write, so a waiter gives up after a couple of
// seconds instead of freezing the game behind a process that was stopped mid-write.
// Locks end when the descriptor is closed, on every path.

// Takes an exclusive lock on an open file; false (errno set) when it stays taken or cannot be.
bool lockExclusive(int fd);

// Opens the lock file `path` (made if missing, never through a symbolic link) and locks it.
// Empty, with the reason in `error`, when it cannot.
UniqueFd lockFile(const std::filesystem::path& path, std::string& error);

} // namespace platform
