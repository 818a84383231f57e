#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

struct WriteResult {
    bool ok = false;
    std::string error; // what went wrong, when not ok
};

// Replaces `folder`/`name` with `bytes` so that a reader, and a restart after a crash, finds
// either the old file or the new one whole. The bytes go to a temporary file of their own
// beside it, made new for this write (O_CREAT | O_EXCL | O_NOFOLLOW, so nothing planted at
// its name is opened, let alone followed), then are flushed to the disk, renamed over the
// file, and the folder is flushed too. A failed write removes its temporary file.
//
// `Sync::none` leaves out the flushes to the disk, for a folder nobody keeps (a simulation's
// throwaway one): readers still find either file whole, only a crash of the machine may lose it.
enum class Sync { durable, none };
WriteResult replaceFile(const std::filesystem::path& folder, const std::string& name,
                        std::string_view bytes, Sync sync = Sync::durable);

// The temporary files of `name` start with this; what a killed writer left behind can be
// recognised and cleared by it.
std::string temporaryPrefix(const std::string& name);

} // namespace platform
