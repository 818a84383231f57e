#include "single_player/Player_Place_Controller.hpp"

#include "cards/Card_Controller.hpp"
#include "cards/TableLayout.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Clock.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

#include <algorithm>

namespace zarvo {

namespace {

void setTappable(platform::SceneObject& object, bool tappable) {
    if (auto* collider = object.getComponent<platform::BoxCollider2D>()) {
        collider->enabled = tappable;
    }
}

} // namespace

void Player_Place_Controller::setBackgroundSize(float width, float height) {
    totalWidth = width;
    totalHeight = height;
    slots = rowSlots(totalWidth);
}

platform::Vec3 Player_Place_Controller::slotPosition(int i) const {
    return {slots.at(static_cast<std::size_t>(i)), y * totalHeight, 0.0f};
}

void Player_Place_Controller::addCardsToPlace(CardList placeCards) {
    for (platform::SceneObject* card : placeCards) {
        cardOf(*card).setPlace(this);
    }
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* card = placeCards.at(static_cast<std::size_t>(i));
        card->setPosition(slotPosition(i));
        cardOf(*card).setIndex(i);
        cards[static_cast<std::size_t>(i)] = card;
    }
    const float h =
        cardOf(*cards[0]).front->getComponent<platform::SpriteRenderer>()->bounds().size().y;
    if (stackTop) {
        stack->setPosition({slots[4], y * totalHeight + h + totalWidth / 30, 0.0f});
    } else {
        stack->setPosition({slots[0], y * totalHeight - h - totalWidth / 30, 0.0f});
    }
    stack->getComponent<Stack_Controller>()->addStackCards(
        CardList(placeCards.begin() + 5, placeCards.end()), true, false);
}

bool Player_Place_Controller::stackGotClicked(platform::SceneObject* topCard) {
    const auto empty = std::find(cards.begin(), cards.end(), nullptr);
    if (empty == cards.end()) {
        return false;
    }
    const int i = static_cast<int>(empty - cards.begin());
    *empty = topCard;
    tweens().move(*topCard, slotPosition(i), Game_Controller::AnimationSpeed);
    Card_Controller& card = cardOf(*topCard);
    startSequence(card.turnCard(isPlayer));
    card.setPlace(this);
    card.changeSortingOrder(game_Controller->getNewSortingOrder());
    if (isPlayer) {
        setTappable(*topCard, true);
    }
    card.setIndex(i);
    return true;
}

void Player_Place_Controller::startGame() {
    if (!isPlayer) {
        startSequence(computer());
        return;
    }
    for (platform::SceneObject* card : cards) {
        if (card) {
            setTappable(*card, true);
        }
    }
    setTappable(*stack, true);
}

CardList& Player_Place_Controller::getStackCards() const {
    return stack->getComponent<Stack_Controller>()->getCards();
}

bool Player_Place_Controller::cardGotClicked(Card_Controller& card_Controller) {
    if (!game_Controller->cardGotClicked(card_Controller)) {
        return false;
    }
    setTappable(card_Controller.object(), false);
    cards.at(static_cast<std::size_t>(card_Controller.getIndex())) = nullptr;
    if (getStackCards().empty() && cardsAreEmpty()) {
        game_Controller->finishedGame(isPlayer);
    }
    return true;
}

bool Player_Place_Controller::cardsAreEmpty() const {
    return std::all_of(cards.begin(), cards.end(), [](auto* card) { return card == nullptr; });
}

platform::Sequence Player_Place_Controller::computer() {
    const float T = Game_Controller::AnimationSpeed;
    const float k = animSpeed;
    Game_Controller& game = *game_Controller;
    auto& drawStack = *stack->getComponent<Stack_Controller>();
    bool madeMove = false;
    bool res = false;
    while (true) {
        // Pause.
        if (!game.isGameRunning()) {
            co_return;
        }
        co_await platform::wait(2 * T * k);
        // Attempt: never within T of the last card played by either side.
        if (scene().clock().time() - game.getLastTimeMove() <= T || !game.isGameRunning()) {
            continue;
        }
        // Play: the lowest slot that the referee accepts.
        madeMove = false;
        for (platform::SceneObject* card : cards) {
            if (card && game.isGameRunning() && game.getCardCanMove()) {
                if (cardOf(*card).onTap() && game.isGameRunning()) {
                    madeMove = true;
                    break;
                }
            }
        }
        // Draw: one card at most.
        if (!madeMove && game.isGameRunning()) {
            res = drawStack.onTap();
            co_await platform::wait(T * k);
            if (res && game.isGameRunning()) {
                madeMove = true;
            }
        }
        // Check: nobody can move, so the centre is renewed.
        if (!madeMove && game.isGameRunning() && game.getCardCanMove() &&
            !game.canPlayerMakeMove()) {
            co_await platform::wait(T * k);
            if (game.turnCenterCards() && game.isGameRunning()) {
                co_await platform::wait(10 * T);
                co_await platform::wait(T * k);
            } else {
                co_await platform::wait(T * k);
            }
        }
    }
}

} // namespace zarvo
