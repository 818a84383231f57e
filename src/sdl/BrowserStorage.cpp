/*
 * Compares three running counts with those of the last flush, so a frame that changed nothing
 * makes no call into the page.
 */
#include "sdl/BrowserStorage.hpp"

#include "engine/Engine.hpp"

#include <emscripten.h>

namespace platform::sdl {

BrowserStorage::BrowserStorage(Engine& engine)
    : engine_(engine), settingsWrites_(engine.settings().writeCount()),
      statisticsWrites_(engine.statistics().writeCount()), events_(engine.analytics().logged()) {}

void BrowserStorage::afterFrame() {
    const int writes = engine_.settings().writeCount();
    const int statisticsWrites = engine_.statistics().writeCount();
    const std::size_t events = engine_.analytics().logged();
    if (writes == settingsWrites_ && statisticsWrites == statisticsWrites_ && events == events_) {
        return;
    }
    // These are the values read before the flush, so a change counted while it runs still differs
    // at the next frame.
    settingsWrites_ = writes;
    statisticsWrites_ = statisticsWrites;
    events_ = events;
    EM_ASM(Module.zarvoStorage.flush());
}

} // namespace platform::sdl
