#pragma once

#include <stdexcept>
#include <string>

namespace platform::sdl {

// There is no display to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SDL and its image and font libraries, set up for one game and shut down with it.
class Runtime {
public:
    // offscreen: SDL's dummy video driver, so no display is needed.
    explicit Runtime(bool offscreen);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    bool offscreen() const { return offscreen_; }

private:
    bool offscreen_;
};

} // namespace platform::sdl
