#include "sdl/BrowserLoop.hpp"

#include "sdl/BrowserHistory.hpp"
#include "sdl/BrowserStorage.hpp"
#include "sdl/SdlGame.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>

namespace platform::sdl {

namespace {

struct BrowserRun {
    SdlGame& game;
    BrowserHistory history;
    BrowserStorage storage{game.engine()};
};

void frame(void* arg) {
    auto& run = *static_cast<BrowserRun*>(arg);
    Engine& engine = run.game.engine();
    const bool browserBack = run.history.takeBack();
    if (browserBack) {
        engine.pushBack();
    }
    const bool goesOn = run.game.frame();
    run.storage.afterFrame();
    if (engine.application().quitRequested()) {
        // A page cannot close itself: it goes back as the browser's Back would, and where there
        // is nothing to go back to the game stays on its menu.
        run.history.leave();
        engine.application().stayOpen();
        return;
    }
    if (browserBack) {
        run.history.backHandled();
    }
    if (!goesOn) {
        emscripten_cancel_main_loop();
        run.game.finish();
    }
}

// SDL queues the page's visibility as the window hidden or shown; handled now rather than with
// the next frame, which a hidden page does not get, the sound stops with the page.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void* arg) {
    static_cast<BrowserRun*>(arg)->game.events().poll();
    return EM_FALSE;
}

} // namespace

void runInBrowser(SdlGame& game) {
    // Lives as long as the page: the browser keeps calling into it.
    auto* run = new BrowserRun{game, {}};
    emscripten_set_visibilitychange_callback(run, EM_FALSE, visibilityChanged);
    emscripten_set_main_loop_arg(frame, run, 0, EM_FALSE);
}

} // namespace platform::sdl
