#pragma once

#include <filesystem>
#include <string>

namespace platform::sdl {

// The folder of the running executable, or empty when SDL cannot tell.
std::filesystem::path executableFolder();
// The player's preference folder (settings, analytics), created if needed. Throws
// std::runtime_error when there is none.
std::filesystem::path preferenceFolder(const std::string& organisation,
                                       const std::string& application);

} // namespace platform::sdl
