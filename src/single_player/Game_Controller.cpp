#include "single_player/Game_Controller.hpp"

#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Referee.ipp"

namespace zarvo {

template class Referee<SinglePlayerTable>;

void Game_Controller::finishedGame(bool isPlayer) {
    computer->endGame();
    endMatch(isPlayer, {playerStack});
}

} // namespace zarvo
