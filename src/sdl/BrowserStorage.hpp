#pragma once

#include <cstddef>

namespace platform {
class Engine;
}

namespace platform::sdl {

// Where a browser keeps the settings and analytics: a folder of the page's file system that the
// page's start-up (web/pre.js) mounts on the browser's IndexedDB and fills from it before main.
inline constexpr const char* kBrowserDataDir = "/persistent";

// Writes the data folder through to the browser's storage after every frame that changed a
// setting or a statistic or logged an event. Each write-out is one IndexedDB transaction, so a page
// closed or reloaded meanwhile keeps either the old files or the new ones; write-outs never
// overlap.
class BrowserStorage {
public:
    explicit BrowserStorage(Engine& engine);
    void afterFrame();

private:
    Engine& engine_;
    int settingsWrites_;
    int statisticsWrites_;
    std::size_t events_;
};

} // namespace platform::sdl
