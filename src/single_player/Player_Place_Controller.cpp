#include "single_player/Player_Place_Controller.hpp"

#include "platform/Clock.hpp"
#include "single_player/CardRow.ipp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo {

template class CardRow<SinglePlayerTable>;

void Player_Place_Controller::startGame() {
    if (!isPlayer) {
        startSequence(computer());
        return;
    }
    enableTaps();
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
        // Attempt: never within T of the last card played by either side (a gap of exactly T
        // counts as within, whatever the clock reads).
        const double sinceLastMove = scene().clock().now() - game.getLastTimeMove();
        if (sinceLastMove <= T + platform::Clock::kSlack || !game.isGameRunning()) {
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
