#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a store of named integers holds: an absent key reads 0.
using StoreValues = std::map<std::string, int, std::less<>>;

// One change to a store, applied to what the store holds at the moment it is written, never to
// a copy this game read earlier: two games sharing a store then both count. A match won is
// "played + 1, won + 1, streak + 1, best streak at least the streak, fastest win at most this
// one", whatever the other game counted meanwhile. A setting is a `set` of its own key only.
struct StoreChange {
    enum class Kind {
        set,            // key = value
        add,            // key + value, kept within an int
        atLeast,        // key = max(key, value)
        lowestPositive, // key = min(key, value), where 0 (none yet) counts as no value
        atLeastKey,     // key = max(key, the value of `other` at this point)
        zeroAll,        // every key held = 0 (a reset); `key` is unused
    };
    Kind kind = Kind::set;
    std::string key;
    int value = 0;
    std::string other;

    static StoreChange set(std::string key, int value) {
        return {Kind::set, std::move(key), value, {}};
    }
    static StoreChange add(std::string key, int value) {
        return {Kind::add, std::move(key), value, {}};
    }
    static StoreChange atLeast(std::string key, int value) {
        return {Kind::atLeast, std::move(key), value, {}};
    }
    static StoreChange lowestPositive(std::string key, int value) {
        return {Kind::lowestPositive, std::move(key), value, {}};
    }
    static StoreChange atLeastKey(std::string key, std::string other) {
        return {Kind::atLeastKey, std::move(key), 0, std::move(other)};
    }
    static StoreChange zeroAll() { return {Kind::zeroAll, {}, 0, {}}; }

    bool operator==(const StoreChange&) const = default;
};

using StoreChanges = std::vector<StoreChange>;

// Applies the changes in order.
void applyChanges(StoreValues& values, const StoreChanges& changes);

// Appends `change` to changes still to be applied, dropping earlier ones it makes pointless (a
// `set` after anything else done to the same key), so that a store that cannot write for a
// while keeps one change a setting.
void queueChange(StoreChanges& pending, StoreChange change);

} // namespace platform
