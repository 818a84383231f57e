#pragma once

#include <filesystem>
#include <string>

namespace platform::sdl {

// The folder of the running executable, or empty when SDL cannot tell.
std::filesystem::path executableFolder();

// The player's preference folder (settings, analytics), created if needed. Empty when there
// is none the game can write in: it then says so in one line, and the settings and analytics
// are kept for this run only.
std::filesystem::path preferenceFolder(const std::string& organisation,
                                       const std::string& application);

// The base folder of user data by the XDG rules, from the values of XDG_DATA_HOME and HOME
// (null when unset) and the account's home in the password database: $XDG_DATA_HOME when it
// is an absolute path (empty or relative counts as unset), else $HOME/.local/share, and the
// account's home in place of a HOME that is unset, empty or relative. Empty without any home.
std::filesystem::path xdgDataHome(const char* xdgDataHome, const char* home,
                                  const char* accountHome);

} // namespace platform::sdl
