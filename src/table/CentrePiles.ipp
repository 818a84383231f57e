#pragma once

// The centre's operations; included only where a table instantiates its centre.

#include "cards/CardTypes.hpp"
#include "cards/Card_Controller.hpp"
#include "cards/Deck.hpp"
#include "cards/GameSound.hpp"
#include "cards/TableLayout.hpp"
#include "engine/Scene.hpp"
#include "table/CentrePiles.hpp"

#include <algorithm>

namespace zarvo {

template <class Table>
typename CentrePiles<Table>::Stack& CentrePiles<Table>::stackOf(platform::SceneObject* o) const {
    return *o->getComponent<Stack>();
}

template <class Table> void CentrePiles<Table>::setBackgroundSize(float width, float height) {
    totalWidth = width;
    totalHeight = height;
    slots = centreSlots(totalWidth);
    lineY = y * totalHeight;
    leftStack->setPosition(position(0));
    rightStack->setPosition(position(3));
}

template <class Table> void CentrePiles<Table>::layOut(const std::array<float, 4>& xs, float line) {
    slots = xs;
    lineY = line;
    leftStack->setPosition(position(0));
    rightStack->setPosition(position(3));
}

template <class Table> platform::Vec3 CentrePiles<Table>::position(int i) const {
    return {slots.at(static_cast<std::size_t>(i)), lineY, 0.0f};
}

template <class Table> void CentrePiles<Table>::addCardsToPlace(CardList newCards) {
    cards = std::move(newCards);
    for (platform::SceneObject* card : cards) {
        cardOf(*card).setPlace(this);
    }
    deal(Dealing::AtSetUp);
    game_Controller->setLeftAndRightCard(cards[0], cards[1]);
}

template <class Table> void CentrePiles<Table>::deal(Dealing dealing) {
    constexpr float T = CardTiming::AnimationSpeed;
    const auto toLeft = static_cast<std::ptrdiff_t>((cards.size() - 2) / 2);
    CardList left(cards.begin(), cards.begin() + toLeft);
    CardList right(cards.begin() + toLeft + 2, cards.end());
    cards = CardList(cards.begin() + toLeft, cards.begin() + toLeft + 2);
    if (dealing == Dealing::AtSetUp) {
        stackOf(leftStack).dealFaceDown(std::move(left));
        cards[0]->setPosition(position(1));
        cards[1]->setPosition(position(2));
        stackOf(rightStack).dealFaceDown(std::move(right));
    } else {
        stackOf(leftStack).slideOn(std::move(left));
        this->tweens().move(*cards[0], position(1), T);
        this->tweens().move(*cards[1], position(2), T);
        playEffect(this->scene(), audio, moveCardAudio);
        stackOf(rightStack).slideOn(std::move(right));
    }
}

template <class Table> bool CentrePiles<Table>::holdsNeighbourOf(int value) const {
    const auto fits = [value](const platform::SceneObject* card) {
        return areNeighbours(value, cardOf(*card).getValue());
    };
    return std::any_of(cards.begin(), cards.end(), fits) ||
           std::any_of(stackOf(leftStack).getCards().begin(), stackOf(leftStack).getCards().end(),
                       fits) ||
           std::any_of(stackOf(rightStack).getCards().begin(), stackOf(rightStack).getCards().end(),
                       fits);
}

template <class Table> void CentrePiles<Table>::moveCardToLeft(platform::SceneObject* newCard) {
    cards.push_back(newCard);
    cardOf(*newCard).changeSortingOrder(game_Controller->getNewSortingOrder());
    this->tweens().move(*newCard, position(1), CardTiming::AnimationSpeed);
}

template <class Table> void CentrePiles<Table>::moveCardToRight(platform::SceneObject* newCard) {
    cards.push_back(newCard);
    cardOf(*newCard).changeSortingOrder(game_Controller->getNewSortingOrder());
    this->tweens().move(*newCard, position(2), CardTiming::AnimationSpeed);
}

template <class Table> bool CentrePiles<Table>::turnCenterCards() {
    if (!game_Controller->isGameRunning()) {
        return false;
    }
    if (stackOf(leftStack).getCards().empty() || stackOf(rightStack).getCards().empty()) {
        this->startSequence(shuffleCenterCards());
        return true;
    }
    platform::SceneObject* left = stackOf(leftStack).getAndRemoveTopCard();
    platform::SceneObject* right = stackOf(rightStack).getAndRemoveTopCard();
    cardOf(*left).turnCard(true);
    cardOf(*right).turnCard(false);
    playEffect(this->scene(), audio, moveCardAudio);
    moveCardToLeft(left);
    moveCardToRight(right);
    game_Controller->setLeftAndRightCard(left, right);
    return false;
}

template <class Table> platform::Sequence CentrePiles<Table>::shuffleCenterCards() {
    constexpr float T = CardTiming::AnimationSpeed;
    if (!game_Controller->isGameRunning()) {
        co_return;
    }
    holdMoves(true);
    for (platform::SceneObject* card : cards) {
        cardOf(*card).turnCardToBack();
    }
    for (auto* stack : {leftStack, rightStack}) {
        const CardList& stackCards = stackOf(stack).getCards();
        cards.insert(cards.end(), stackCards.begin(), stackCards.end());
    }
    stackOf(rightStack).removeAllStackCards();
    stackOf(leftStack).removeAllStackCards();
    co_await platform::wait(T);

    const platform::Vec3 middle = background->position();
    for (platform::SceneObject* card : cards) {
        this->tweens().move(*card, middle, T);
        cardOf(*card).showBackInstantly();
    }
    playEffect(this->scene(), audio, shuffleAudio);
    co_await platform::wait(5 * T);

    shuffleCardsArray();
    deal(Dealing::AfterReshuffle);
    co_await platform::wait(2 * T);

    cardOf(*cards[0]).turnCard(true);
    cardOf(*cards[1]).turnCard(false);
    game_Controller->setLeftAndRightCard(cards[0], cards[1]);
    // A plain if: a wait inside a discarded `if constexpr` branch upsets GCC 12's coroutine frames.
    if (Table::reshuffleLocksMoves) {
        co_await platform::wait(0.5);
    }
    holdMoves(false);
}

template <class Table> void CentrePiles<Table>::holdMoves(bool hold) {
    reshuffling = hold;
    if constexpr (Table::reshuffleLocksMoves) {
        game_Controller->setcardCanMove(!hold);
    } else if (hold) {
        // No lock, but while the piles are gathered and dealt there is no top card to play on:
        // a card tapped meanwhile stays in its row instead of ending up inside a side stack or
        // under a pile top that the referee does not know.
        game_Controller->setLeftAndRightCard(nullptr, nullptr);
    }
}

template <class Table> void CentrePiles<Table>::shuffleCardsArray() {
    shuffleCards(cards, this->scene().random());
}

} // namespace zarvo
