#include "sdl/BrowserStorage.hpp"

#include "engine/Engine.hpp"

#include <emscripten.h>

#include <string_view>
#include <utility>

namespace platform::sdl {

namespace {

BrowserStorage* theStorage = nullptr;

SettingsStore::Values parsed(const char* text) {
    SettingsStore::Values values;
    if (!SettingsStore::parse(text, values)) {
        values.clear(); // nothing kept yet, or not a store's text: nothing to start from
    }
    return values;
}

} // namespace

BrowserStorage::BrowserStorage(Engine& engine, MergeRules statisticsRules)
    : engine_(engine), statisticsRules_(std::move(statisticsRules)) {
    theStorage = this;
}

BrowserStorage::~BrowserStorage() {
    theStorage = nullptr;
}

void BrowserStorage::afterFrame() {
    const int writes = engine_.settings().writeCount();
    const int statisticsWrites = engine_.statistics().writeCount();
    const std::size_t events = engine_.analytics().events().size();
    if (writes == settingsWrites_ && statisticsWrites == statisticsWrites_ && events == events_) {
        return;
    }
    settingsWrites_ = writes;
    statisticsWrites_ = statisticsWrites;
    events_ = events;
    EM_ASM(Module.zarvoStorage.flush());
}

const char* BrowserStorage::merge(const char* name, const char* stored, const char* before,
                                  const char* after) {
    const bool statistics = std::string_view(name) == engine_.statistics().file().filename();
    const SettingsStore::Values merged = carryChanges(parsed(stored), parsed(before), parsed(after),
                                                      statistics ? statisticsRules_ : MergeRules());
    merged_ = SettingsStore::format(merged);
    return merged_.c_str();
}

void BrowserStorage::reread() {
    engine_.settings().reload();
    engine_.statistics().reload();
}

} // namespace platform::sdl

// The page's storage calls these (web/pre.js); the texts are valid until the next merge.
extern "C" EMSCRIPTEN_KEEPALIVE const char*
zarvo_storage_merge(const char* name, const char* stored, const char* before, const char* after) {
    auto* storage = platform::sdl::theStorage;
    return storage ? storage->merge(name, stored, before, after) : after;
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarvo_storage_reread() {
    if (auto* storage = platform::sdl::theStorage) {
        storage->reread();
    }
}
