#include "single_player/Stack_Controller.hpp"

#include "cards/Card_Controller.hpp"
#include "platform/Scene.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"

#include <cassert>

namespace zarvo {

void Stack_Controller::addStackCards(CardList newStackCards, bool turn, bool tween) {
    stackCards = std::move(newStackCards);
    const platform::Vec3 position = object().position();
    for (platform::SceneObject* card : stackCards) {
        if (tween) {
            tweens().move(*card, position, Game_Controller::AnimationSpeed);
        } else {
            card->setPosition(position);
        }
        if (turn) {
            cardOf(*card).turnInstantly();
        }
        cardOf(*card).changeSortingOrder(game_Controller->getNewSortingOrder());
    }
}

bool Stack_Controller::onTap() {
    // A centre side stack has no row to refill.
    if (stackCards.empty() || !player_Place_Controller) {
        return false;
    }
    if (!player_Place_Controller->stackGotClicked(stackCards.back())) {
        return false;
    }
    stackCards.pop_back();
    return true;
}

platform::SceneObject* Stack_Controller::getAndRemoveTopCard() {
    assert(!stackCards.empty());
    platform::SceneObject* top = stackCards.back();
    stackCards.pop_back();
    return top;
}

} // namespace zarvo
