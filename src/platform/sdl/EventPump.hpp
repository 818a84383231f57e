#pragma once

#include "platform/Math.hpp"
#include "platform/sdl/EventWaker.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

union SDL_Event;

namespace platform {
class Engine;
}

namespace platform::sdl {

// Turns SDL's events into the engine's: taps of the mouse and of every finger, Back (Escape
// or the Android Back key), going to the background and back, the window's focus, and closing
// the window.
class EventPump {
public:
    explicit EventPump(Engine& engine);
    ~EventPump();

    // Handles every waiting event.
    void poll();
    // Waits up to `seconds` (infinity: as long as it takes) for an event, then handles every
    // waiting event.
    void wait(double seconds);
    void handle(const SDL_Event& event);

    bool closeRequested() const { return close_; }
    bool inBackground() const { return minimised_ || appInBackground_; }
    // The window was exposed or resized: the picture must be drawn again even if unchanged.
    bool takeRedrawRequest() {
        const bool r = redraw_;
        redraw_ = false;
        return r;
    }

private:
    static constexpr int kMouseFinger = 0;

    // The game's number for one of SDL's fingers: the smallest free one from 1, kept until the
    // finger lifts.
    std::optional<int> fingerFor(std::int64_t sdlFinger, bool down);
    void pointer(int finger, bool down, Vec2 at);
    void updateBackground(bool minimised, bool appInBackground);

    Engine& engine_;
    // Whether SDL can sleep until an event comes; elsewhere it polls every millisecond, and the
    // waker sleeps instead (made at the first wait).
    bool waitsForEvents_;
    std::unique_ptr<EventWaker> waker_;
    // SDL's finger ids are large and arbitrary; the game gets small ones.
    std::map<std::int64_t, int> fingers_;
    bool minimised_ = false;
    bool appInBackground_ = false;
    bool close_ = false;
    bool redraw_ = false;
};

} // namespace platform::sdl
