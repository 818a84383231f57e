#pragma once

#include <cstddef>
#include <string>

namespace platform {
class Engine;
class SettingsStore;
} // namespace platform

namespace platform::sdl {

// Where a browser keeps the settings and analytics: a folder of the page's file system that the
// page's start-up (web/pre.js) fills from the browser's IndexedDB before main.
inline constexpr const char* kBrowserDataDir = "/persistent";

// Writes the data folder through to the browser's storage after every frame that changed a
// setting or a statistic or logged an event (and after the first frame, for what the page's
// address chose before it). The page writes under a lock of the site's, so that tabs take
// turns: it reads what is stored again and this game's changes go onto it, as the stores'
// journals say (a setting is its own key set, a statistic a count raised: two tabs finishing a
// match count both), in one IndexedDB transaction, so a page closed meanwhile keeps either the
// old files or the new ones. The game then reads the stored files again (what other tabs
// counted shows), with what it changed meanwhile on top. The stores must keep their journals
// from their first change on (SettingsStore::keepJournal).
class BrowserStorage {
public:
    explicit BrowserStorage(Engine& engine);
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;
    ~BrowserStorage();

    void afterFrame();

    // The page's calls (pre.js), for the store kept in file `name`: how many changes its journal
    // holds; what is stored with them applied (null: nothing to add); the first `count` are
    // stored, and the file holds what is stored now.
    int journalLength(const char* name) const;
    const char* merge(const char* name, const char* stored);
    void stored(const char* name, int count);

private:
    SettingsStore* store(const char* name) const;

    Engine& engine_;
    std::string merged_;
    int settingsWrites_ = 0;
    int statisticsWrites_ = 0;
    std::size_t events_ = 0;
};

} // namespace platform::sdl
