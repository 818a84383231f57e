/*
 * A three-way merge of settings: what this game changed between before and after is laid over what
 * the store holds now. carryChanges starts from a copy of stored, so untouched keys come through
 * as they are, and for each changed key carried picks the value by the key's rule.
 */
#include "system/ChangeMerge.hpp"

#include <algorithm>
#include <climits>
#include <optional>
#include <set>
#include <string>

namespace platform {

namespace {

using Values = SettingsStore::Values;

std::optional<int> valueOf(const Values& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<int>(it->second);
}

// A count's sum stays within an int, as the counts themselves do.
int addClamped(int stored, long long rise) {
    // The sum is formed as a long long, so it cannot overflow before it is clamped.
    return static_cast<int>(std::clamp(stored + rise, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

// With 10 stored and a count gone from 5 to 7, Count gives 12; gone from 5 to 0, it gives 0,
// whatever is stored.
int carried(MergeRule rule, int stored, int before, int after) {
    switch (rule) {
    case MergeRule::Replace:
        return after;
    case MergeRule::Count:
        return after < before ? after : addClamped(stored, static_cast<long long>(after) - before);
    case MergeRule::Highest:
        return after < before ? after : std::max(stored, after);
    case MergeRule::Lowest:
        // Zero means no time yet, so a plain minimum of 0 and 42 would lose the 42.
        if (after == 0 || stored == 0) {
            return after;
        }
        return std::min(stored, after);
    }
    return after;
}

} // namespace

Values carryChanges(const Values& stored, const Values& before, const Values& after,
                    const MergeRules& rules) {
    Values merged = stored;
    std::set<std::string> keys;
    // Keys come from both sides, since a removed key is only in before and a new one only in
    // after.
    for (const auto* values : {&before, &after}) {
        for (const auto& [key, value] : *values) {
            keys.insert(key);
        }
    }
    for (const std::string& key : keys) {
        const std::optional<int> was = valueOf(before, key);
        const std::optional<int> now = valueOf(after, key);
        if (was == now) {
            continue; // not this game's change
        }
        if (!now) {
            merged.erase(key);
            continue;
        }
        const MergeRule rule = rules ? rules(key) : MergeRule::Replace;
        merged[key] = carried(rule, valueOf(stored, key).value_or(0), was.value_or(0), *now);
    }
    return merged;
}

} // namespace platform
