#pragma once

// The row's operations; included only where a table instantiates its row.

#include "cards/Card_Controller.hpp"
#include "cards/TableLayout.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Clock.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "table/CardRow.hpp"

#include <algorithm>

namespace zarvo {

inline void setTappable(platform::SceneObject& object, bool tappable) {
    if (auto* collider = object.getComponent<platform::BoxCollider2D>()) {
        collider->enabled = tappable;
    }
}

template <class Table> void CardRow<Table>::setBackgroundSize(float width, float height) {
    totalWidth = width;
    totalHeight = height;
    slots = rowSlots(totalWidth);
    lineY = y * totalHeight;
    shakeReach = totalWidth / 60;
}

template <class Table> void CardRow<Table>::layOut(const RowLine& line, float cardWidth) {
    slots = line.x;
    lineY = line.y;
    shakeReach = cardWidth / 10;
    stack->setPosition(line.stack);
}

template <class Table> platform::Vec3 CardRow<Table>::slotPosition(int i) const {
    return {slots.at(static_cast<std::size_t>(i)), lineY, 0.0f};
}

template <class Table> void CardRow<Table>::placeStack() {
    const float x = stackAtRightEnd() ? slots[4] : slots[0];
    if (stackTop) {
        stack->setPosition({x, lineY + cardHeight + totalWidth / 30, 0.0f});
    } else {
        stack->setPosition({x, lineY - cardHeight - totalWidth / 30, 0.0f});
    }
}

template <class Table> void CardRow<Table>::addCardsToPlace(CardList placeCards) {
    for (platform::SceneObject* card : placeCards) {
        cardOf(*card).setPlace(this);
    }
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* card = placeCards.at(static_cast<std::size_t>(i));
        card->setPosition(slotPosition(i));
        cardOf(*card).setIndex(i);
        cards[static_cast<std::size_t>(i)] = card;
    }
    cardHeight =
        cardOf(*cards[0]).front->getComponent<platform::SpriteRenderer>()->bounds().size().y;
    placeStack();
    stack->getComponent<Stack>()->dealFaceDown(CardList(placeCards.begin() + 5, placeCards.end()));
}

template <class Table> bool CardRow<Table>::stackGotClicked(platform::SceneObject* topCard) {
    if (isLocked()) {
        return false;
    }
    const auto empty = std::find(cards.begin(), cards.end(), nullptr);
    if (empty == cards.end()) {
        return false;
    }
    const int i = static_cast<int>(empty - cards.begin());
    *empty = topCard;
    this->tweens().move(*topCard, slotPosition(i), CardTiming::AnimationSpeed);
    Card_Controller& card = cardOf(*topCard);
    card.turnCard(isPlayer);
    card.setPlace(this);
    card.changeSortingOrder(game_Controller->getNewSortingOrder());
    if (isPlayer) {
        setTappable(*topCard, true);
    }
    card.setIndex(i);
    return true;
}

template <class Table> CardList& CardRow<Table>::getStackCards() const {
    return stack->getComponent<Stack>()->getCards();
}

template <class Table> bool CardRow<Table>::cardGotClicked(Card_Controller& card_Controller) {
    if (isLocked()) {
        return false;
    }
    if (!game_Controller->cardGotClicked(card_Controller)) {
        if (carefulPlay) {
            lockedUntil = this->scene().clock().now() + kCarefulLock;
            this->startSequence(shake(card_Controller.object(), card_Controller.getIndex()));
        }
        return false;
    }
    setTappable(card_Controller.object(), false);
    cards.at(static_cast<std::size_t>(card_Controller.getIndex())) = nullptr;
    if (getStackCards().empty() && cardsAreEmpty()) {
        game_Controller->finishedGame(isPlayer);
    }
    return true;
}

template <class Table> bool CardRow<Table>::isLocked() const {
    return carefulPlay && this->scene().clock().now() < lockedUntil;
}

template <class Table> bool CardRow<Table>::fitsAPile(const platform::SceneObject& card) const {
    const platform::SceneObject* left = game_Controller->getLeftCard();
    const platform::SceneObject* right = game_Controller->getRightCard();
    const int value = cardOf(card).getValue();
    return left && right &&
           (areNeighbours(value, cardOf(*left).getValue()) ||
            areNeighbours(value, cardOf(*right).getValue()));
}

template <class Table>
platform::Sequence CardRow<Table>::shake(platform::SceneObject& card, int slot) {
    // Three short swings, a tenth of a card to either side, well inside the lock. The slot is
    // asked for at each swing: the table may be laid out again meanwhile.
    constexpr float kSwing = 0.05f;
    for (const float side : {1.0f, -1.0f, 0.0f}) {
        const platform::Vec3 home = slotPosition(slot);
        this->tweens().move(card, {home.x + side * shakeReach, home.y, home.z}, kSwing);
        co_await platform::wait(kSwing);
    }
}

template <class Table> int CardRow<Table>::cardsLeft() const {
    const auto inRow = std::count_if(cards.begin(), cards.end(), [](auto* card) { return card; });
    return static_cast<int>(inRow) + static_cast<int>(getStackCards().size());
}

template <class Table> bool CardRow<Table>::cardsAreEmpty() const {
    return std::all_of(cards.begin(), cards.end(), [](auto* card) { return card == nullptr; });
}

template <class Table> void CardRow<Table>::enableTaps() {
    for (platform::SceneObject* card : cards) {
        if (card) {
            setTappable(*card, true);
        }
    }
    setTappable(*stack, true);
}

} // namespace zarvo
