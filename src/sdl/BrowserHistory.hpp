#pragma once

#include <functional>

namespace platform::sdl {

// The phone's Back button in a browser: the page keeps one history entry of its own, and
// going back from it is the game's Back, as the Back key is in an app. Back on the main menu
// quits the game, which in a browser means leaving the page as the browser's Back would.
class BrowserHistory {
public:
    // Starts listening for the browser's Back. One at a time; the object stays while the page
    // does.
    BrowserHistory();
    BrowserHistory(const BrowserHistory&) = delete;
    BrowserHistory& operator=(const BrowserHistory&) = delete;

    // Whether the browser's Back went to our entry since the last call; the game then owes a
    // Back.
    bool takeBack();
    // Runs as the browser's Back comes, outside any frame: a sleeping game wakes for it.
    void onBack(std::function<void()> heard);
    // The game handled the browser's Back: put our entry back, so the next Back comes to us too.
    void backHandled();
    // The game quit: leave the page, behind our entry when it is still there.
    void leave();
};

} // namespace platform::sdl
