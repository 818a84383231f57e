#pragma once

// The stack's operations; included only where a table instantiates its stack.

#include "cards/Card_Controller.hpp"
#include "engine/Scene.hpp"
#include "table/DrawStack.hpp"

#include <cassert>

namespace zarvo {

template <class Table> void DrawStack<Table>::dealFaceDown(CardList newStackCards) {
    stackCards = std::move(newStackCards);
    const platform::Vec3 position = this->object().position();
    for (platform::SceneObject* card : stackCards) {
        card->setPosition(position);
        cardOf(*card).turnInstantly();
        cardOf(*card).changeSortingOrder(game_Controller->getNewSortingOrder());
    }
}

template <class Table> void DrawStack<Table>::slideOn(CardList newStackCards) {
    stackCards = std::move(newStackCards);
    const platform::Vec3 position = this->object().position();
    for (platform::SceneObject* card : stackCards) {
        this->tweens().move(*card, position, CardTiming::AnimationSpeed);
        cardOf(*card).changeSortingOrder(game_Controller->getNewSortingOrder());
    }
}

template <class Table> bool DrawStack<Table>::onTap() {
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

template <class Table> platform::SceneObject* DrawStack<Table>::getAndRemoveTopCard() {
    assert(!stackCards.empty());
    platform::SceneObject* top = stackCards.back();
    stackCards.pop_back();
    return top;
}

} // namespace zarvo
