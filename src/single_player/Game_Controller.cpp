#include "single_player/Game_Controller.hpp"

#include "cards/Card_Controller.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Clock.hpp"
#include "platform/Scene.hpp"
#include "screens/WinLoose_Controller.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/GreyOverlay_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"

namespace zarvo {

void Game_Controller::setLeftAndRightCard(platform::SceneObject* newLeftCard,
                                          platform::SceneObject* newRightCard) {
    leftCard = newLeftCard;
    rightCard = newRightCard;
}

bool Game_Controller::cardGotClicked(Card_Controller& card_Controller) {
    if (!cardCanMove) {
        return false;
    }
    const int left = cardOf(*leftCard).getValue();
    const int right = cardOf(*rightCard).getValue();
    const int value = card_Controller.getValue();
    if (areNeighbours(value, left)) {
        center_Place_Controller->moveCardToLeft(&card_Controller.object());
        leftCard = &card_Controller.object();
    } else if (areNeighbours(value, right)) {
        center_Place_Controller->moveCardToRight(&card_Controller.object());
        rightCard = &card_Controller.object();
    } else {
        return false;
    }
    lastTimeMove = scene().clock().time();
    return true;
}

platform::Sequence Game_Controller::startGame() {
    auto overlay = [this] { return greyOverlay->getComponent<GreyOverlay_Controller>(); };
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->disappear();
    computer->startGame();
    player->startGame();
}

int Game_Controller::getNewSortingOrder() {
    const int order = sortingOrder;
    sortingOrder += 2;
    return order;
}

bool Game_Controller::canPlayerMakeMove() const {
    const int left = cardOf(*leftCard).getValue();
    const int right = cardOf(*rightCard).getValue();
    int withoutFit = 0;
    for (const platform::SceneObject* card : player->getCards()) {
        if (!card) {
            continue;
        }
        const int value = cardOf(*card).getValue();
        if (areNeighbours(value, left)) {
            return true;
        }
        if (value == right + 1 || value == right - 1) {
            return true;
        }
        ++withoutFit;
        if ((right == 2 && value == 14) || (right == 14 && value == 2)) {
            return true;
        }
    }
    if (withoutFit == 5) {
        return false;
    }
    return !player->getStackCards().empty();
}

bool Game_Controller::turnCenterCards() {
    return center_Place_Controller->turnCenterCards();
}

void Game_Controller::finishedGame(bool isPlayer) {
    gameRunning = false;
    for (platform::SceneObject* card : cardsParent->children()) {
        if (auto* collider = card->getComponent<platform::BoxCollider2D>()) {
            collider->enabled = false;
        }
    }
    if (auto* collider = playerStack->getComponent<platform::BoxCollider2D>()) {
        collider->enabled = false;
    }
    startSequence(isPlayer ? winLoose_Controller->PlayerWon() : winLoose_Controller->PlayerLost());
}

} // namespace zarvo
