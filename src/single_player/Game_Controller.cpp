/*
 * Emits the shared referee code for the single-player table and ends its matches.
 */
#include "single_player/Game_Controller.hpp"

#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "table/Referee.ipp"

namespace zarvo {

template class Referee<SinglePlayerTable>;

void Game_Controller::rowWon(const Player_Place_Controller& row) {
    // Needed whichever row won: the computer's loop has no end of its own.
    computer->endGame();
    endMatch(row, {playerStack});
}

} // namespace zarvo
