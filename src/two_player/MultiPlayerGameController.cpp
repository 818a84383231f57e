#include "two_player/MultiPlayerGameController.hpp"

#include "table/EndReasons.hpp"
#include "table/Referee.ipp"
#include "table/ResultScreen.hpp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

namespace zarvo {

template class Referee<TwoPlayerTable>;

void MultiPlayerGameController::finishedGame(bool /*isPlayer*/) {
    // Only the first row is counted: if it still holds cards, the second is taken as the winner.
    rowWon(player->cardsLeft() == 0 ? *player : *computer);
}

void MultiPlayerGameController::rowWon(const MultiPlayerPlayerPlaceController& row) {
    resultScreen->faceSeats(&row == player);
    endMatch(row, {playerStack, playerStack2});
}

bool MultiPlayerGameController::drawFromTheDeal() {
    resultScreen->setEndReason(kDrawFromTheDeal);
    endDrawn({playerStack, playerStack2});
    return true;
}

platform::Sequence MultiPlayerGameController::watch() {
    // Every half second while somebody can move; when nobody can, the centre is
    // renewed (or reshuffled) two seconds later. A look that finds a move changes nothing.
    while (isGameRunning()) {
        if (canPlayerMakeMove(*player) || canPlayerMakeMove(*computer)) {
            co_await platform::lookAfter(0.5);
            continue;
        }
        co_await platform::wait(2.0);
        if (turnCenterCards() && isGameRunning()) {
            co_await platform::wait(10 * AnimationSpeed);
            co_await platform::wait(1.5 * AnimationSpeed);
        } else {
            co_await platform::wait(1.5 * AnimationSpeed);
        }
    }
}

} // namespace zarvo
