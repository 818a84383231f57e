#pragma once

#include "system/ChangeMerge.hpp"

#include <cstddef>
#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

// Where a browser keeps the settings and analytics: a folder of the page's file system that the
// page's start-up (web/pre.js) fills from the browser's IndexedDB before main.
inline constexpr const char* kBrowserDataDir = "/persistent";

// Writes the data folder through to the browser's storage after every frame that changed a
// setting or a statistic or logged an event (and after the first frame, for what the page's
// address chose before it). The page writes one file at a time under a lock of the site's, so
// that tabs take turns: it reads what is stored again and carries this tab's changes onto it
// (merge), in one IndexedDB transaction, so a page closed meanwhile keeps either the old files
// or the new ones. The game then reads the merged files again (what other tabs counted shows).
class BrowserStorage {
public:
    // `statisticsRules`: how a change of each statistic is carried onto another tab's.
    BrowserStorage(Engine& engine, MergeRules statisticsRules);
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;
    ~BrowserStorage();

    void afterFrame();

    // The page's calls (pre.js): a file's merge, and the stores read again after a write-out.
    const char* merge(const char* name, const char* stored, const char* before, const char* after);
    void reread();

private:
    Engine& engine_;
    MergeRules statisticsRules_;
    std::string merged_;
    int settingsWrites_ = 0;
    int statisticsWrites_ = 0;
    std::size_t events_ = 0;
};

} // namespace platform::sdl
