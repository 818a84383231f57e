#include "system/StoreChange.hpp"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

int value(const StoreValues& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? 0 : it->second;
}

int saturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void applyOne(StoreValues& values, const StoreChange& c) {
    switch (c.kind) {
    case StoreChange::Kind::set:
        values.insert_or_assign(c.key, c.value);
        return;
    case StoreChange::Kind::add:
        values.insert_or_assign(c.key, saturatedSum(value(values, c.key), c.value));
        return;
    case StoreChange::Kind::atLeast:
        values.insert_or_assign(c.key, std::max(value(values, c.key), c.value));
        return;
    case StoreChange::Kind::lowestPositive: {
        const int now = value(values, c.key);
        if (c.value > 0 && (now <= 0 || c.value < now)) {
            values.insert_or_assign(c.key, c.value);
        }
        return;
    }
    case StoreChange::Kind::atLeastKey:
        values.insert_or_assign(c.key, std::max(value(values, c.key), value(values, c.other)));
        return;
    case StoreChange::Kind::zeroAll:
        for (auto& entry : values) {
            entry.second = 0;
        }
        return;
    }
}

// Whether `change` depends on or touches `key` in a way a later `set` of it does not undo.
bool outlivesASetOf(const StoreChange& change, std::string_view key) {
    return change.key != key || change.kind == StoreChange::Kind::zeroAll;
}

} // namespace

void applyChanges(StoreValues& values, const StoreChanges& changes) {
    for (const StoreChange& c : changes) {
        applyOne(values, c);
    }
}

void queueChange(StoreChanges& pending, StoreChange change) {
    if (change.kind == StoreChange::Kind::set) {
        // An earlier change to the key is overwritten, unless a change after it read the key.
        const auto reads = [&](const StoreChange& c) {
            return c.kind == StoreChange::Kind::atLeastKey && c.other == change.key;
        };
        const auto lastRead = std::find_if(pending.rbegin(), pending.rend(), reads);
        const auto from = lastRead.base(); // just after the last change that read the key
        pending.erase(
            std::remove_if(from, pending.end(),
                           [&](const StoreChange& c) { return !outlivesASetOf(c, change.key); }),
            pending.end());
    }
    pending.push_back(std::move(change));
}

} // namespace platform
