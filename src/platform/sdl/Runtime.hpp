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

    // Starts SDL's audio, once; false when there is no audio driver (the game then plays
    // silent). A sound server can take a while to answer, so the game asks after its first
    // frame.
    bool startAudio();
    bool audioStarted() const { return audioStarted_; }
    bool offscreen() const { return offscreen_; }

private:
    bool offscreen_;
    bool audioTried_ = false;
    bool audioStarted_ = false;
};

} // namespace platform::sdl
