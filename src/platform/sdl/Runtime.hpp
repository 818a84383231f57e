#pragma once

#include <stdexcept>
#include <string>

namespace platform::sdl {

// There is no display to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// SDL and its image, font and mixer libraries, set up for one game and shut down with it.
class Runtime {
public:
    // offscreen: SDL's dummy video driver, so no display is needed.
    explicit Runtime(bool offscreen);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Opens the sound device, once; false when there is none (the game then plays silent).
    // A sound server can take a while to answer, so the game asks after its first frame.
    bool openAudio();
    bool audioOpen() const { return audioOpen_; }
    bool offscreen() const { return offscreen_; }

private:
    bool offscreen_;
    bool audioTried_ = false;
    bool audioOpen_ = false;
};

} // namespace platform::sdl
