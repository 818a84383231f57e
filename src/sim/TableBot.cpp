/*
 * Plays one seat by polling: update() asks chooseTarget() whether there is a move, waits out a
 * random reaction time, then asks again and taps what the table offers by then. The delays and
 * choices all come from the bot's own generator, so an added or reordered draw changes the play
 * that a seed gives.
 */
#include "sim/TableBot.hpp"

#include "cards/Card_Controller.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include <vector>

namespace zarvo::sim {

TableBot::TableBot(platform::Engine& engine, const TableView& table, Seat seat, std::uint32_t seed,
                   int finger)
    : engine_(engine), table_(table), seat_(seat), random_(seed), finger_(finger) {}

// The divisor is 2^32, so even the largest draw, 4294967295, gives less than 1. Indexing a list
// with unit() * size relies on that.
double TableBot::unit() {
    // Our own draw: the standard distributions differ between standard libraries.
    return static_cast<double>(random_()) / 4294967296.0;
}

double TableBot::reaction() {
    return kFastestReaction + (kSlowestReaction - kFastestReaction) * unit();
}

std::optional<platform::Vec3> TableBot::chooseTarget() {
    // While the centre is dealt again there is no top card to look at.
    const platform::SceneObject* leftTop = table_.pileTop(Pile::Left);
    const platform::SceneObject* rightTop = table_.pileTop(Pile::Right);
    const platform::SceneObject& stack = table_.drawStack(seat_);
    if (!table_.running() || !leftTop || !rightTop ||
        !stack.getComponent<platform::BoxCollider2D>()->enabled) {
        return std::nullopt;
    }
    const int left = cardOf(*leftTop).getValue();
    const int right = cardOf(*rightTop).getValue();
    std::vector<platform::SceneObject*> fitting;
    std::vector<platform::SceneObject*> others;
    bool freeSlot = false;
    for (platform::SceneObject* card : table_.row(seat_)) {
        if (!card) {
            freeSlot = true;
            continue;
        }
        // One fitting pile is enough; a card that fits both is still listed once.
        const int value = cardOf(*card).getValue();
        (areNeighbours(value, left) || areNeighbours(value, right) ? fitting : others)
            .push_back(card);
    }
    const auto pick = [this](const std::vector<platform::SceneObject*>& cards) {
        return cards[static_cast<std::size_t>(unit() * static_cast<double>(cards.size()))]
            ->position();
    };
    if (!fitting.empty()) {
        // A wrong tap needs a fitting card as well: a row with nothing to play goes on to the
        // stack or waits.
        if (!others.empty() && unit() < kWrongTapChance) {
            return pick(others);
        }
        return pick(fitting);
    }
    if (freeSlot && table_.stackCards(seat_) > 0) {
        return stack.position();
    }
    return std::nullopt;
}

void TableBot::update() {
    const double now = engine_.clock().now();
    if (!actAt_) {
        // A move has just become possible: the finger follows a reaction time later.
        if (chooseTarget()) {
            actAt_ = now + reaction();
        }
        return;
    }
    if (now < *actAt_) {
        return;
    }
    // Cleared before the second look: if the move has gone meanwhile, the bot is idle again and
    // the next move gets a full reaction time.
    actAt_.reset();
    if (const auto target = chooseTarget()) {
        tapAt(*target);
        // The next move is seen after this one, a reaction time later.
        actAt_ = now + reaction();
    }
}

void TableBot::tapAt(platform::Vec3 world) {
    const platform::Vec2 screen = engine_.worldToScreen({world.x, world.y});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Down});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Up});
}

} // namespace zarvo::sim
