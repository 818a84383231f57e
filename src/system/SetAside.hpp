#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

// How many of a file's broken versions are kept: NAME.bad (the latest), NAME.bad.1, NAME.bad.2.
inline constexpr int kKeptAside = 3;

// Moves `folder`/`name` (a file, a folder or a link, never followed) aside as NAME.bad, after
// the earlier ones move one place down (NAME.bad to NAME.bad.1, …); the oldest beyond
// kKeptAside is dropped. Returns where it went; ec says why not.
std::filesystem::path setAside(const std::filesystem::path& folder, const std::string& name,
                               std::error_code& ec);

} // namespace platform
