#include "single_player/Game_Controller.hpp"

#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Referee.ipp"

namespace zarvo {

template class Referee<SinglePlayerTable>;

platform::Sequence Game_Controller::startGame() {
    countdown();
    co_await platform::wait(1.0);
    countdown();
    co_await platform::wait(1.0);
    countdown();
    co_await platform::wait(1.0);
    liftVeil();
    computer->startGame();
    player->startGame();
}

} // namespace zarvo
