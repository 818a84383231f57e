#include "sdl/BrowserHistory.hpp"

#include <emscripten.h>

#include <functional>
#include <utility>

namespace platform::sdl {

namespace {

bool backPending = false;
std::function<void()> backHeard;

// Our entry is pushed once the player has touched the page: Chromium skips entries that a page
// added before any user gesture, so an earlier one would not catch the Back button.
EM_JS(void, zarvoListenForBack, (), {
    var history = window.history;
    var page = Module.zarvoHistory = {armed : false};
    page.arm = function() {
        if (!page.armed) {
            page.armed = true;
            history.pushState({zarvo : "back"}, "");
        }
    };
    [ "pointerup", "touchend", "keyup" ].forEach(
        function(type) { window.addEventListener(type, page.arm, true); });
    window.addEventListener(
        "popstate", function() {
            if (page.armed && !page.leaving) {
                page.armed = false;
                Module._zarvo_browser_back();
            }
        });
});

EM_JS(void, zarvoRearmBack, (), { Module.zarvoHistory.arm(); });

EM_JS(void, zarvoLeavePage, (), {
    var page = Module.zarvoHistory;
    page.leaving = true;
    window.history.go(page.armed ? -2 : -1);
    page.armed = false;
    // With nowhere to go back to the page stays; Back is then the browser's own.
    setTimeout(
        function() { page.leaving = false; }, 1000);
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zarvo_browser_back() {
    backPending = true;
    if (backHeard) {
        backHeard();
    }
}

BrowserHistory::BrowserHistory() {
    zarvoListenForBack();
}

bool BrowserHistory::takeBack() {
    const bool back = backPending;
    backPending = false;
    return back;
}

void BrowserHistory::onBack(std::function<void()> heard) {
    backHeard = std::move(heard);
}

void BrowserHistory::backHandled() {
    zarvoRearmBack();
}

void BrowserHistory::leave() {
    zarvoLeavePage();
}

} // namespace platform::sdl
