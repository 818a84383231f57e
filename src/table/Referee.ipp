#pragma once

// The referee's shared operations; included only where a table instantiates its referee.

#include "cards/Card_Controller.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Clock.hpp"
#include "engine/Scene.hpp"
#include "table/EndReasons.hpp"
#include "table/GreyOverlay_Controller.hpp"
#include "table/Referee.hpp"
#include "table/ResultScreen.hpp"

namespace zarvo {

template <class Table>
void Referee<Table>::setLeftAndRightCard(platform::SceneObject* newLeftCard,
                                         platform::SceneObject* newRightCard) {
    leftCard = newLeftCard;
    rightCard = newRightCard;
}

template <class Table> int Referee<Table>::getNewSortingOrder() {
    const int order = sortingOrder;
    sortingOrder += 2;
    return order;
}

template <class Table> bool Referee<Table>::turnCenterCards() {
    if (gameRunning && tableIsDead()) {
        endDeadTable();
        return false;
    }
    return center_Place_Controller->turnCenterCards();
}

template <class Table> bool Referee<Table>::tableIsDead() const {
    for (const Row* row : {player, computer}) {
        bool freeSlot = false;
        for (const platform::SceneObject* card : row->getCards()) {
            if (!card) {
                freeSlot = true;
            } else if (center_Place_Controller->holdsNeighbourOf(cardOf(*card).getValue())) {
                return false;
            }
        }
        if (freeSlot && !row->getStackCards().empty()) {
            return false;
        }
    }
    return true;
}

template <class Table> void Referee<Table>::endDeadTable() {
    const int near = player->cardsLeft();
    const int far = computer->cardsLeft();
    if (near == far && !lastToPlay && drawFromTheDeal()) {
        return;
    }
    const Row* winningRow = near < far ? player : computer;
    if (near == far) {
        winningRow = lastToPlay == computer ? computer : player;
    }
    resultScreen->setEndReason(near != far  ? kFewerCardsWin
                               : lastToPlay ? kLastPlayWinsTie
                                            : kTieFromTheDeal);
    rowWon(*winningRow);
}

template <class Table> bool Referee<Table>::judge(Card_Controller& card_Controller) {
    // While the centre is gathered and dealt again there may be no top card: nothing fits.
    if (!leftCard || !rightCard) {
        return false;
    }
    const int value = card_Controller.getValue();
    if (areNeighbours(value, cardOf(*leftCard).getValue())) {
        center_Place_Controller->moveCardToLeft(&card_Controller.object());
        leftCard = &card_Controller.object();
    } else if (areNeighbours(value, cardOf(*rightCard).getValue())) {
        center_Place_Controller->moveCardToRight(&card_Controller.object());
        rightCard = &card_Controller.object();
    } else {
        return false;
    }
    lastTimeMove = this->scene().clock().now();
    lastToPlay = card_Controller.getPlace();
    return true;
}

template <class Table> bool Referee<Table>::canRowMove(const Row& row) const {
    int withoutFit = 0;
    for (const platform::SceneObject* card : row.getCards()) {
        if (!card) {
            continue;
        }
        const int value = cardOf(*card).getValue();
        if (leftCard && rightCard &&
            (areNeighbours(value, cardOf(*leftCard).getValue()) ||
             areNeighbours(value, cardOf(*rightCard).getValue()))) {
            return true;
        }
        ++withoutFit;
    }
    // A full row of cards that fit nowhere is stuck, however many cards its stack holds.
    if (withoutFit == 5) {
        return false;
    }
    return !row.getStackCards().empty();
}

template <class Table> platform::Sequence Referee<Table>::startGame() {
    const auto overlay = [this] { return greyOverlay->getComponent<GreyOverlay_Controller>(); };
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->countdown();
    co_await platform::wait(1.0);
    overlay()->disappear();
    computer->startGame();
    player->startGame();
    onPlayStarted();
}

template <class Table>
void Referee<Table>::endMatch(const Row& winningRow,
                              std::initializer_list<platform::SceneObject*> stacks) {
    winner = &winningRow;
    stopTaps(stacks);
    this->startSequence(winningRow.isPlayer ? resultScreen->PlayerWon()
                                            : resultScreen->PlayerLost());
}

template <class Table>
void Referee<Table>::endDrawn(std::initializer_list<platform::SceneObject*> stacks) {
    stopTaps(stacks);
    this->startSequence(resultScreen->Drawn());
}

template <class Table>
void Referee<Table>::stopTaps(std::initializer_list<platform::SceneObject*> stacks) {
    gameRunning = false;
    for (platform::SceneObject* card : cardsParent->children()) {
        if (auto* collider = card->getComponent<platform::BoxCollider2D>()) {
            collider->enabled = false;
        }
    }
    for (platform::SceneObject* stack : stacks) {
        if (auto* collider = stack->getComponent<platform::BoxCollider2D>()) {
            collider->enabled = false;
        }
    }
}

} // namespace zarvo
