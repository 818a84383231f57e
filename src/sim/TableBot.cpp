#include "sim/TableBot.hpp"

#include "cards/Card_Controller.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Engine.hpp"
#include "platform/Scene.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

#include <vector>

namespace zarvo::sim {

template <class Table>
TableBot<Table>::TableBot(platform::Engine& engine, Referee& referee, Row& row, std::uint32_t seed,
                          int finger)
    : engine_(engine), referee_(referee), row_(row), random_(seed), finger_(finger) {}

template <class Table> double TableBot<Table>::unit() {
    // Our own draw: the standard distributions differ between standard libraries.
    return static_cast<double>(random_()) / 4294967296.0;
}

template <class Table> double TableBot<Table>::reaction() {
    return kFastestReaction + (kSlowestReaction - kFastestReaction) * unit();
}

template <class Table> std::optional<platform::Vec3> TableBot<Table>::chooseTarget() {
    // While the centre is dealt again there is no top card to look at.
    if (!referee_.isGameRunning() || !referee_.getLeftCard() || !referee_.getRightCard() ||
        !row_.stack->template getComponent<platform::BoxCollider2D>()->enabled) {
        return std::nullopt;
    }
    const int left = cardOf(*referee_.getLeftCard()).getValue();
    const int right = cardOf(*referee_.getRightCard()).getValue();
    std::vector<platform::SceneObject*> fitting;
    std::vector<platform::SceneObject*> others;
    bool freeSlot = false;
    for (platform::SceneObject* card : row_.getCards()) {
        if (!card) {
            freeSlot = true;
            continue;
        }
        const int value = cardOf(*card).getValue();
        (areNeighbours(value, left) || areNeighbours(value, right) ? fitting : others)
            .push_back(card);
    }
    const auto pick = [this](const std::vector<platform::SceneObject*>& cards) {
        return cards[static_cast<std::size_t>(unit() * static_cast<double>(cards.size()))]
            ->position();
    };
    if (!fitting.empty()) {
        if (!others.empty() && unit() < kWrongTapChance) {
            return pick(others);
        }
        return pick(fitting);
    }
    if (freeSlot && !row_.getStackCards().empty()) {
        return row_.stack->position();
    }
    return std::nullopt;
}

template <class Table> void TableBot<Table>::update() {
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
    actAt_.reset();
    if (const auto target = chooseTarget()) {
        tapAt(*target);
        // The next move is seen after this one, a reaction time later.
        actAt_ = now + reaction();
    }
}

template <class Table> void TableBot<Table>::tapAt(platform::Vec3 world) {
    const platform::Vec2 screen = engine_.worldToScreen({world.x, world.y});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Down});
    engine_.pushPointer({finger_, screen, platform::PointerEvent::Phase::Up});
}

template class TableBot<SinglePlayerTable>;
template class TableBot<TwoPlayerTable>;

} // namespace zarvo::sim
