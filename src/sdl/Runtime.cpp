#include "sdl/Runtime.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace platform::sdl {

namespace {

// libwayland prints an error line of its own when it cannot even look for a compositor: no
// socket handed over, and a display name that is not a path while XDG_RUNTIME_DIR is unset
// or relative. SDL would probe it all the same and the game's one line would have company.
bool waylandCannotConnect() {
    if (SDL_getenv("WAYLAND_SOCKET")) {
        return false;
    }
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    return !(display && display[0] == '/') && !(runtime && runtime[0] == '/');
}

// Leaves a video driver out of those SDL tries, where the player chose none.
void skipVideoDriver(std::string_view skipped) {
    std::string others;
    bool found = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == skipped) {
            found = true;
        } else {
            others += others.empty() ? "" : ",";
            others += name;
        }
    }
    if (found) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
    }
}

} // namespace

Runtime::Runtime(bool offscreen) : offscreen_(offscreen) {
    if (offscreen) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // A finger is a finger and the mouse is the mouse: no synthesised twins, so no tap counts
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The Android Back key arrives as a key press instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The game takes no typed text, so on X11 the input method need not parse the locale's
    // compose table: that was about half the CPU SDL needs to start, and 8 ms of the time to the
    // first frame. A player's own table is kept.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);

    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    const bool driverChosen = requested && *requested;
    if (!driverChosen && waylandCannotConnect()) {
        skipVideoDriver("wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw NoDisplayError(std::string("no display found (") + SDL_GetError() +
                             "); run with --offscreen to play without a window");
    }
    // With no display SDL falls back to a driver that shows nothing; a player would wait for a
    // window that never comes. Only a driver asked for by name may be one of those.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        SDL_Quit();
        throw NoDisplayError("no display found (SDL could only open its " + driver +
                             " driver); run with --offscreen to play without a window");
    }
    // SDL works out the CPU's features on first use, without a lock. Threads that decode
    // pictures would race to do it and could garble the result (SDL then finds no SSE2 and so
    // no sample converters for the sounds); work it out now, before any worker starts.
    SDL_HasSSE2();
    if (IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot start SDL's image and font libraries: " + why);
    }
}

Runtime::~Runtime() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace platform::sdl
