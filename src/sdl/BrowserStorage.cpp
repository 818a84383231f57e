#include "sdl/BrowserStorage.hpp"

#include "engine/Engine.hpp"
#include "system/SettingsStore.hpp"
#include "system/StoreChange.hpp"

#include <emscripten.h>

#include <string_view>

namespace platform::sdl {

namespace {

BrowserStorage* theStorage = nullptr;

} // namespace

BrowserStorage::BrowserStorage(Engine& engine) : engine_(engine) {
    theStorage = this;
}

BrowserStorage::~BrowserStorage() {
    theStorage = nullptr;
}

void BrowserStorage::afterFrame() {
    const int writes = engine_.settings().writeCount();
    const int statisticsWrites = engine_.statistics().writeCount();
    const std::size_t events = engine_.analytics().logged();
    if (writes == settingsWrites_ && statisticsWrites == statisticsWrites_ && events == events_) {
        return;
    }
    settingsWrites_ = writes;
    statisticsWrites_ = statisticsWrites;
    events_ = events;
    EM_ASM(Module.zarvoStorage.flush());
}

SettingsStore* BrowserStorage::store(const char* name) const {
    for (SettingsStore* s : {&engine_.settings(), &engine_.statistics()}) {
        if (std::string_view(name) == s->file().filename().string()) {
            return s;
        }
    }
    return nullptr;
}

int BrowserStorage::journalLength(const char* name) const {
    const SettingsStore* s = store(name);
    return s ? static_cast<int>(s->journal().size()) : 0;
}

const char* BrowserStorage::merge(const char* name, const char* stored) {
    const SettingsStore* s = store(name);
    if (!s || s->journal().empty()) {
        return nullptr;
    }
    SettingsStore::Values values;
    if (!SettingsStore::parse(stored, values)) {
        values.clear(); // nothing stored yet, or not a store's text: nothing to start from
    }
    applyChanges(values, s->journal());
    merged_ = SettingsStore::format(values);
    return merged_.c_str();
}

void BrowserStorage::stored(const char* name, int count) {
    if (SettingsStore* s = store(name)) {
        s->journalStored(static_cast<std::size_t>(count));
    }
}

} // namespace platform::sdl

// The page's storage calls these (web/pre.js); a merged text is valid until the next merge.
extern "C" EMSCRIPTEN_KEEPALIVE int zarvo_storage_journal(const char* name) {
    auto* storage = platform::sdl::theStorage;
    return storage ? storage->journalLength(name) : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* zarvo_storage_merge(const char* name,
                                                                const char* stored) {
    auto* storage = platform::sdl::theStorage;
    return storage ? storage->merge(name, stored) : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void zarvo_storage_stored(const char* name, int count) {
    if (auto* storage = platform::sdl::theStorage) {
        storage->stored(name, count);
    }
}
