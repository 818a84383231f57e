#pragma once

#include "engine/Math.hpp"
#include "sdl/EventWaker.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

union SDL_Event;

namespace platform {
class Engine;
}

namespace platform::sdl {

// Turns SDL's events into the engine's: taps of the mouse and of every finger, Back (Escape
// or the Android Back key), going to the background and back (the app sent away, the window
// minimised or hidden), the window's focus, and closing the window.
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
    bool inBackground() const { return minimised_ || appInBackground_ || hidden_; }
    // Whether the app came back from the background since the last call, even when it went
    // away and came back between two polls (a browser runs no frame while its page is hidden).
    bool takeReturnFromBackground() {
        const bool r = returned_;
        returned_ = false;
        return r;
    }
    // Where fingers and the mouse went down since the last call, in the game's pixels.
    std::vector<Vec2> takeDowns() { return std::exchange(downs_, {}); }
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
    void updateBackground(bool minimised, bool appInBackground, bool hidden);

    Engine& engine_;
    // Whether SDL can sleep until an event comes; elsewhere it polls every millisecond, and the
    // waker sleeps instead (made at the first wait).
    bool waitsForEvents_;
    std::unique_ptr<EventWaker> waker_;
    // SDL's finger ids are large and arbitrary; the game gets small ones.
    std::map<std::int64_t, int> fingers_;
    bool minimised_ = false;
    bool appInBackground_ = false;
    bool hidden_ = false; // the window is out of sight: a browser page in another tab
    bool returned_ = false;
    std::vector<Vec2> downs_;
    bool close_ = false;
    bool redraw_ = false;
};

} // namespace platform::sdl
