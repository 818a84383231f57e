#pragma once

#include "system/SettingsStore.hpp"

#include <functional>
#include <string_view>

namespace platform {

// How one game's change to a key is carried onto what another game stored meanwhile, so that
// two games writing the same store keep both their changes.
enum class MergeRule {
    // The game's new value wins (a setting the player chose).
    Replace,
    // A count: what it went up by is added to the stored count; a count that went down was
    // reset, and the reset wins.
    Count,
    // A best mark: the higher of the two; one that went down was reset, and the reset wins.
    Highest,
    // A best time, 0 for none: the lower of the two that are set; back to 0 is a reset.
    Lowest,
};
using MergeRules = std::function<MergeRule(std::string_view key)>;

// `stored` with the changes this game made from `before` (what it last read or wrote) to
// `after` (what it holds now); keys this game did not change keep their stored values. An
// absent key reads 0; a key this game removed goes.
SettingsStore::Values carryChanges(const SettingsStore::Values& stored,
                                   const SettingsStore::Values& before,
                                   const SettingsStore::Values& after, const MergeRules& rules);

} // namespace platform
