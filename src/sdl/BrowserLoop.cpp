#include "sdl/BrowserLoop.hpp"

#include "sdl/BrowserHistory.hpp"
#include "sdl/BrowserStorage.hpp"
#include "sdl/SdlGame.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

namespace platform::sdl {

namespace {

// A stillness shorter than this is not worth stopping the browser's frames for.
constexpr double kShortestSleep = 0.05;
// The longest the page draws pictures before it lets the browser in again: a tap or a frame
// waits no longer than this.
constexpr double kDrawingSlice = 0.004;

struct BrowserRun {
    SdlGame& game;
    BrowserHistory history;
    BrowserStorage storage;
    bool asleep = false;
    long timer = 0; // the timed wake-up of a sleep, 0 when none
    unsigned frames = 0;
    bool sliceDue = false;                // a slice of drawing is posted
    bool waitsForPictures = false;        // frames stopped until a scene's pictures are drawn
    bool shown = false;                   // the first frame is on screen
    bool ended = false;                   // the game is over: no frame comes again
    std::function<void()> firstTask = {}; // run in the first display frame instead of a frame
    std::function<void(const std::exception&)> failed = {};
};

BrowserRun* theRun = nullptr;

// Asks the browser for a slice of drawing as its next task, after the input and frames waiting
// (a message to ourselves: timers of 0 ms are held back to 4 ms).
EM_JS(void, zarvoPostDrawingSlice, (), {
    if (!Module.zarvoSlices) {
        Module.zarvoSlices = new MessageChannel();
        Module.zarvoSlices.port1.onmessage = function() {
            _zarvo_drawing_slice();
        };
    }
    Module.zarvoSlices.port2.postMessage(0);
});

// The page takes its loading screen away.
EM_JS(void, zarvoTellShown, (), {
    if (Module.zarvoShown) {
        Module.zarvoShown();
    }
});

void postSlice(BrowserRun& run) {
    if (!run.sliceDue) {
        run.sliceDue = true;
        zarvoPostDrawingSlice();
    }
}

// Pictures are drawn in slices: back to back while a scene waits for them (its frames stopped
// meanwhile), and the ones expected only while the game sleeps on a still, visible screen, so
// that the first input or frame stops them.
bool slicesWanted(BrowserRun& run) {
    SdlAssets& assets = run.game.assets();
    return assets.picturesPending() ||
           (run.asleep && !run.game.events().inBackground() && assets.picturesToDraw());
}

// Frames start again at the next display frame.
void wake(BrowserRun& run) {
    if (!run.asleep) {
        return;
    }
    run.asleep = false;
    if (run.timer != 0) {
        emscripten_clear_timeout(run.timer);
        run.timer = 0;
    }
    emscripten_resume_main_loop();
}

// Faces drawn again larger (a window grown mid-match) are wanted while the frames run too:
// a slice after each frame, so that a moving table keeps its pace.
bool redrawSliceWanted(BrowserRun& run) {
    return !run.asleep && !run.game.events().inBackground() && run.game.assets().picturesToRedraw();
}

void drawingSlice(BrowserRun& run) {
    run.sliceDue = false;
    SdlAssets& assets = run.game.assets();
    const std::uint64_t swapped = assets.picturesSwapped();
    if (slicesWanted(run) || redrawSliceWanted(run)) {
        assets.drawFor(kDrawingSlice);
    }
    if (assets.picturesSwapped() != swapped) {
        wake(run); // a sleeping table shows its sharper faces in a frame now, not at its next move
    }
    if (slicesWanted(run)) {
        postSlice(run);
    } else if (run.waitsForPictures) {
        // Drawn: the frame that asked for them is shown now.
        run.waitsForPictures = false;
        emscripten_resume_main_loop();
    }
}

void frame(void* arg);

// The engine's next timed change is due. Most often it is a look that changes nothing (the
// referee's, on a table nobody taps), so its frame runs in this task rather than in a display
// frame asked for from here: a still table wakes the page once per look, not twice. The frames
// start again only when that one leaves something moving.
void timedWake(void* arg) {
    auto& run = *static_cast<BrowserRun*>(arg);
    run.timer = 0;
    if (!run.asleep) {
        return;
    }
    run.asleep = false;
    frame(&run);
    if (!run.asleep && !run.waitsForPictures && !run.ended) {
        emscripten_resume_main_loop();
    }
}

// Every event SDL queues, from the page's own input handlers, wakes a sleeping game.
int onEvent(void* arg, SDL_Event*) {
    wake(*static_cast<BrowserRun*>(arg));
    return 0;
}

// While nothing moves the browser calls no frame: until the engine's next timed change, an
// event or Back. Web Audio plays what is playing by itself meanwhile.
void sleepIfStill(BrowserRun& run) {
    // Bots and an online session run on frames of their own, as on the desktop.
    if (run.game.watcherPlays || run.game.runEngine) {
        return;
    }
    const double still = run.game.engine().stillFor();
    if (still < kShortestSleep) {
        return;
    }
    emscripten_pause_main_loop();
    run.asleep = true;
    if (std::isfinite(still)) {
        // The browser counts a timeout in whole milliseconds: rounded up, and a millisecond
        // more, so that the wake never comes before what it is for is due (a frame a hair early
        // would find nothing to do and ask for another).
        run.timer = emscripten_set_timeout(timedWake, std::ceil(still * 1000.0) + 1.0, &run);
    }
    if (slicesWanted(run)) {
        postSlice(run); // the pictures expected, drawn ahead while nothing moves
    }
}

void frame(void* arg) {
    auto& run = *static_cast<BrowserRun*>(arg);
    if (run.firstTask) {
        std::exchange(run.firstTask, {})();
        return;
    }
    ++run.frames;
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
        run.ended = true;
        emscripten_cancel_main_loop();
        run.game.finish();
        return;
    }
    if (run.game.framesDrawn() == 1 && !run.shown) {
        run.shown = true;
        zarvoTellShown();
        // The sound's audio context, made in a task of its own after the first frame.
        emscripten_async_call([](void* game) { static_cast<SdlGame*>(game)->startSound(); },
                              &run.game, 0);
    }
    if (run.game.assets().picturesPending()) {
        emscripten_pause_main_loop();
        run.waitsForPictures = true;
        postSlice(run);
        return;
    }
    sleepIfStill(run);
    if (redrawSliceWanted(run)) {
        postSlice(run);
    }
}

// SDL queues the page's visibility as the window hidden or shown; handled now rather than with
// the next frame, which a hidden page does not get, the sound stops with the page.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void* arg) {
    static_cast<BrowserRun*>(arg)->game.events().poll();
    return EM_FALSE;
}

// The page laid its canvas out again (a phone turned, a window resized): the game's window
// takes the size the page gave the canvas (in CSS pixels, kept on the canvas by the page, as
// SDL's own handler may have set the canvas's style back meanwhile), and the game lays itself
// out for it in its next frame.
EM_BOOL pageResized(int, const EmscriptenUiEvent*, void* arg) {
    auto& run = *static_cast<BrowserRun*>(arg);
    const int width =
        emscripten_run_script_int("Number(document.getElementById('canvas').dataset.width) || 0");
    const int height =
        emscripten_run_script_int("Number(document.getElementById('canvas').dataset.height) || 0");
    if (width >= 1 && height >= 1) {
        SDL_SetWindowSize(run.game.video().window(), width, height);
        wake(run);
    }
    return EM_FALSE;
}

} // namespace

// The page's slices of drawing come in here (zarvoPostDrawingSlice).
extern "C" EMSCRIPTEN_KEEPALIVE void zarvo_drawing_slice() {
    if (!theRun) {
        return;
    }
    try {
        drawingSlice(*theRun);
    } catch (const std::exception& e) {
        // A picture the scene needs is missing: there is nothing to show.
        emscripten_cancel_main_loop();
        if (theRun->failed) {
            theRun->failed(e);
        }
    }
}

// How many frames the game has run: the page's tests count them on a still screen.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned zarvo_frames_run() {
    return theRun ? theRun->frames : 0;
}

// How many pictures are still to be drawn: the page's tests wait for the menu to have drawn
// ahead what it expects before they count its wake-ups.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned zarvo_pictures_left() {
    return theRun ? static_cast<unsigned>(theRun->game.assets().picturesLeft()) : 0;
}

// The pictures' decoded bytes, as their budget counts them: the measures read them.
extern "C" EMSCRIPTEN_KEEPALIVE double zarvo_picture_bytes() {
    return theRun ? static_cast<double>(theRun->game.assets().pictureBytes()) : 0.0;
}

void runInBrowser(SdlGame& game, std::function<void()> firstTask,
                  std::function<void(const std::exception&)> failed) {
    // Lives as long as the page: the browser keeps calling into it.
    auto* run = theRun = new BrowserRun{game, {}, BrowserStorage(game.engine())};
    run->firstTask = std::move(firstTask);
    run->failed = std::move(failed);
    run->history.onBack([run] { wake(*run); });
    // SDL marks the end of each poll with an event of its own, so that a flood of input cannot
    // hold a poll loop for good; a page's input comes only between its tasks, so no flood can,
    // and that event (stamped with the time, shown to every event watcher) is saved every frame.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    SDL_AddEventWatch(onEvent, run);
    emscripten_set_visibilitychange_callback(run, EM_FALSE, visibilityChanged);
    // After the page's own handler, which lays the canvas out.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, run, EM_FALSE, pageResized);
    emscripten_set_main_loop_arg(frame, run, 0, EM_FALSE);
}

} // namespace platform::sdl
