/*
 * Finds the folder the program runs from and the one it keeps its data in. On desktop Linux the
 * latter is built from the environment or the password database, created part by part and then
 * tested for writing; elsewhere SDL picks it. Failure is an empty path, and for the preference
 * folder a warning on stderr as well.
 */
#include "sdl/Paths.hpp"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sdl {

namespace fs = std::filesystem;

namespace {

bool absolute(const char* path) {
    // An empty string fails too, as its first character is the terminator.
    return path && path[0] == '/';
}

void warnNoFolder(const std::string& why) {
    std::cerr << "zarvo: no folder to keep the settings in (" << why
              << "); settings and analytics are kept for this run only\n";
}

#if defined(__linux__) && !defined(__ANDROID__)
const char* accountHome() {
    const passwd* account = ::getpwuid(::getuid());
    // The string lies in storage that a later getpwuid may overwrite, so it has to be copied
    // before another lookup.
    return account ? account->pw_dir : nullptr;
}

// Makes the folder and those above it that are missing, private to the player as XDG asks,
// and checks that the game can write in it. The reason when it cannot.
std::string makeWritableFolder(const fs::path& folder) {
    fs::path made;
    // For /home/ann/.local, made grows from / to /home, /home/ann and /home/ann/.local.
    for (const fs::path& part : folder) {
        made /= part;
        // EEXIST also comes back when a plain file has the name, which is why the finished path is
        // checked with stat below.
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return made.string() + ": " + std::strerror(errno);
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return folder.string() + ": not a folder";
    }
    // Creating a file in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return folder.string() + ": " + std::strerror(errno);
    }
    return {};
}
#endif

} // namespace

fs::path xdgDataHome(const char* xdgDataHome, const char* home, const char* accountHome) {
    if (absolute(xdgDataHome)) {
        return xdgDataHome;
    }
    if (absolute(home)) {
        return fs::path(home) / ".local/share";
    }
    if (absolute(accountHome)) {
        return fs::path(accountHome) / ".local/share";
    }
    return {};
}

fs::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

fs::path preferenceFolder(const std::string& organisation, const std::string& application) {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL's own choice would take an empty XDG_DATA_HOME for the root folder.
    const fs::path base =
        xdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), accountHome());
    if (base.empty()) {
        warnNoFolder("no home folder");
        return {};
    }
    const fs::path folder = base / organisation / application;
    // An empty reason means the folder is ready.
    if (const std::string why = makeWritableFolder(folder); !why.empty()) {
        warnNoFolder(why);
        return {};
    }
    return folder;
#else
    char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!pref) {
        warnNoFolder(SDL_GetError());
        return {};
    }
    fs::path folder(pref);
    SDL_free(pref);
    return folder;
#endif
}

} // namespace platform::sdl
