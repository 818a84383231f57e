/*
 * Turns the folder strings SDL allocates into paths with their own copy of the text, and gives the
 * strings back to SDL.
 */
#include "platform/sdl/Paths.hpp"

#include <SDL.h>

#include <stdexcept>

namespace platform::sdl {

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        return {};
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::filesystem::path preferenceFolder(const std::string& organisation,
                                       const std::string& application) {
    char* pref = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    // Unlike the executable's folder, which may come back empty, this one has no fallback, so a
    // null ends in an exception.
    if (!pref) {
        throw std::runtime_error(std::string("no preference folder: ") + SDL_GetError());
    }
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

} // namespace platform::sdl
