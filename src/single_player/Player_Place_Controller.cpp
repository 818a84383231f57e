#include "single_player/Player_Place_Controller.hpp"

#include "engine/Clock.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/CardRow.ipp"

namespace zarvo {

template class CardRow<SinglePlayerTable>;

void Player_Place_Controller::startGame() {
    if (!isPlayer) {
        computerPlay = startSequence(computer());
        return;
    }
    enableTaps();
}

// Plays as long as the match runs: the end of the match kills it (endGame), also from inside
// its own winning tap, after which it goes on only to its next wait.
platform::Sequence Player_Place_Controller::computer() {
    const float T = Game_Controller::AnimationSpeed;
    const float k = animSpeed;
    Game_Controller& game = *game_Controller;
    auto& drawStack = *stack->getComponent<Stack_Controller>();
    for (;;) {
        // Pause.
        co_await platform::wait(2 * T * k);
        // Attempt: never within T of the last card played by either side (a gap of exactly T
        // counts as within, whatever the clock reads).
        const double sinceLastMove = scene().clock().now() - game.getLastTimeMove();
        if (sinceLastMove <= T + platform::Clock::kSlack) {
            continue;
        }
        // Play: the lowest slot that the referee accepts.
        bool madeMove = false;
        bool overlooked = false;
        for (platform::SceneObject* card : cards) {
            // Careful play locks a row for a card that fits nowhere: the computer looks first.
            if (card && carefulPlay && !fitsAPile(*card)) {
                continue;
            }
            if (card && game.getCardCanMove() && overlooks(*card)) {
                overlooked = true;
                continue;
            }
            if (card && game.getCardCanMove() && cardOf(*card).onTap()) {
                madeMove = true;
                break;
            }
        }
        // A card looked past is still there: no draw, and the table is not blocked.
        if (overlooked && !madeMove) {
            continue;
        }
        // Draw: one card at most.
        if (!madeMove) {
            const bool res = drawStack.onTap();
            co_await platform::wait(T * k);
            madeMove = res;
        }
        // Check: nobody can move, so the centre is renewed.
        if (!madeMove && game.getCardCanMove() && !game.canPlayerMakeMove()) {
            co_await platform::wait(T * k);
            if (game.turnCenterCards()) {
                co_await platform::wait(10 * T);
            }
            co_await platform::wait(T * k);
        }
    }
}

bool Player_Place_Controller::overlooks(const platform::SceneObject& card) {
    if (overlookPerMille <= 0) {
        return false;
    }
    const platform::SceneObject* left = game_Controller->getLeftCard();
    const platform::SceneObject* right = game_Controller->getRightCard();
    const int value = cardOf(card).getValue();
    const bool fits = left && right &&
                      (areNeighbours(value, cardOf(*left).getValue()) ||
                       areNeighbours(value, cardOf(*right).getValue()));
    return fits && scene().random().range(0, 1000) < overlookPerMille;
}

} // namespace zarvo
