#include "single_player/Center_Place_Controller.hpp"

#include "cards/Card_Controller.hpp"
#include "cards/Deck.hpp"
#include "cards/GameSound.hpp"
#include "cards/TableLayout.hpp"
#include "platform/Scene.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo {

namespace {

Stack_Controller& stackOf(platform::SceneObject* o) {
    return *o->getComponent<Stack_Controller>();
}

} // namespace

void Center_Place_Controller::setBackgroundSize(float width, float height) {
    totalWidth = width;
    totalHeight = height;
    slots = centreSlots(totalWidth);
    leftStack->setPosition(position(0));
    rightStack->setPosition(position(3));
}

platform::Vec3 Center_Place_Controller::position(int i) const {
    return {slots.at(static_cast<std::size_t>(i)), y * totalHeight, 0.0f};
}

void Center_Place_Controller::addCardsToPlace(CardList newCards) {
    cards = std::move(newCards);
    for (platform::SceneObject* card : cards) {
        cardOf(*card).setPlace(this);
    }
    const auto toLeft = static_cast<std::ptrdiff_t>((cards.size() - 2) / 2);
    stackOf(leftStack).addStackCards(CardList(cards.begin(), cards.begin() + toLeft), true, false);
    cards.erase(cards.begin(), cards.begin() + toLeft);
    cards[0]->setPosition(position(1));
    cards[1]->setPosition(position(2));
    game_Controller->setLeftAndRightCard(cards[0], cards[1]);
    stackOf(rightStack).addStackCards(CardList(cards.begin() + 2, cards.end()), true, false);
    cards.erase(cards.begin() + 2, cards.end());
}

void Center_Place_Controller::moveCardToLeft(platform::SceneObject* newCard) {
    cards.push_back(newCard);
    cardOf(*newCard).changeSortingOrder(game_Controller->getNewSortingOrder());
    tweens().move(*newCard, position(1), Game_Controller::AnimationSpeed);
}

void Center_Place_Controller::moveCardToRight(platform::SceneObject* newCard) {
    cards.push_back(newCard);
    cardOf(*newCard).changeSortingOrder(game_Controller->getNewSortingOrder());
    tweens().move(*newCard, position(2), Game_Controller::AnimationSpeed);
}

bool Center_Place_Controller::turnCenterCards() {
    if (!game_Controller->isGameRunning()) {
        return false;
    }
    if (stackOf(leftStack).getCards().empty() || stackOf(rightStack).getCards().empty()) {
        startSequence(shuffleCenterCards());
        return true;
    }
    platform::SceneObject* left = stackOf(leftStack).getAndRemoveTopCard();
    platform::SceneObject* right = stackOf(rightStack).getAndRemoveTopCard();
    startSequence(cardOf(*left).turnCard(true));
    startSequence(cardOf(*right).turnCard(false));
    playEffect(scene(), audio, moveCardAudio);
    moveCardToLeft(left);
    moveCardToRight(right);
    game_Controller->setLeftAndRightCard(left, right);
    return false;
}

platform::Sequence Center_Place_Controller::shuffleCenterCards() {
    constexpr float T = Game_Controller::AnimationSpeed;
    if (!game_Controller->isGameRunning()) {
        co_return;
    }
    game_Controller->setcardCanMove(false);
    for (platform::SceneObject* card : cards) {
        startSequence(cardOf(*card).turnCardToBack());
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
        tweens().move(*card, middle, T);
        cardOf(*card).showBackInstantly();
    }
    playEffect(scene(), audio, shuffleAudio);
    co_await platform::wait(5 * T);

    shuffleCardsArray();
    const auto toLeft = static_cast<std::ptrdiff_t>((cards.size() - 2) / 2);
    stackOf(leftStack).addStackCards(CardList(cards.begin(), cards.begin() + toLeft), false, true);
    cards.erase(cards.begin(), cards.begin() + toLeft);
    tweens().move(*cards[0], position(1), T);
    tweens().move(*cards[1], position(2), T);
    playEffect(scene(), audio, moveCardAudio);
    stackOf(rightStack).addStackCards(CardList(cards.begin() + 2, cards.end()), false, true);
    cards.erase(cards.begin() + 2, cards.end());
    co_await platform::wait(2 * T);

    startSequence(cardOf(*cards[0]).turnCard(true));
    startSequence(cardOf(*cards[1]).turnCard(false));
    game_Controller->setLeftAndRightCard(cards[0], cards[1]);
    co_await platform::wait(0.5);

    game_Controller->setcardCanMove(true);
}

void Center_Place_Controller::shuffleCardsArray() {
    shuffleCards(cards, scene().random());
}

} // namespace zarvo
