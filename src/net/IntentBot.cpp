/*
 * Plays one seat by turning what the table shows into key taps after a random delay. look()
 * expects rising frame numbers: it sets a time in actAt_ once chooseKey() finds a move, and when
 * that time comes it chooses again and returns the key. Every random choice comes from unit(), so
 * the order and number of draws decide the play for a given seed.
 */
#include "net/IntentBot.hpp"

#include "cards/Card_Controller.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/SceneObject.hpp"
#include "net/Taps.hpp"

#include <vector>

namespace zarvo::net {

IntentBot::IntentBot(Seat seat, std::uint32_t seed) : seat_(seat), random_(seed) {}

double IntentBot::unit() {
    // Our own draw: the standard distributions differ between standard libraries.
    return static_cast<double>(random_()) / 4294967296.0;
}

std::optional<int> IntentBot::chooseKey(const TableView& table) {
    const platform::SceneObject* leftTop = table.pileTop(Pile::Left);
    const platform::SceneObject* rightTop = table.pileTop(Pile::Right);
    const auto* stackArea = table.drawStack(seat_).getComponent<platform::BoxCollider2D>();
    if (!table.running() || !leftTop || !rightTop || !stackArea || !stackArea->enabled) {
        return std::nullopt;
    }
    const int left = cardOf(*leftTop).getValue();
    const int right = cardOf(*rightTop).getValue();
    std::vector<int> fitting;
    std::vector<int> others;
    bool freeSlot = false;
    const CardSlots& row = table.row(seat_);
    for (int slot = 0; slot < 5; ++slot) {
        const platform::SceneObject* card = row[static_cast<std::size_t>(slot)];
        if (!card) {
            freeSlot = true;
            continue;
        }
        const int value = cardOf(*card).getValue();
        (areNeighbours(value, left) || areNeighbours(value, right) ? fitting : others)
            .push_back(slot);
    }
    const auto pick = [this](const std::vector<int>& slots) {
        // unit() stays below 1, so the index stays below the size; slots must not be empty.
        return slots[static_cast<std::size_t>(unit() * static_cast<double>(slots.size()))];
    };
    if (!fitting.empty()) {
        // No chance is drawn when every card fits.
        return !others.empty() && unit() < kWrongTapChance ? pick(others) : pick(fitting);
    }
    if (freeSlot && table.stackCards(seat_) > 0) {
        return kDrawStackKey;
    }
    return std::nullopt;
}

std::optional<int> IntentBot::look(const TableView& table, std::int64_t frame) {
    const auto reaction = [this] {
        // From 18 up to 53 frames: the fraction of the product is cut off.
        return kFastestReactionFrames +
               static_cast<std::int64_t>((kSlowestReactionFrames - kFastestReactionFrames) *
                                         unit());
    };
    if (!actAt_) {
        if (chooseKey(table)) {
            actAt_ = frame + reaction();
        }
        return std::nullopt;
    }
    if (frame < *actAt_) {
        return std::nullopt;
    }
    actAt_.reset();
    // The table may have changed during the wait, so the earlier choice is not used.
    const auto key = chooseKey(table);
    if (key) {
        actAt_ = frame + reaction();
    }
    return key;
}

} // namespace zarvo::net
