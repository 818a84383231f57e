/*
 * Runs the start of the single-player scene in a fixed order: the cards must exist before they are
 * shuffled, and be shuffled before they are dealt.
 */
#include "single_player/Init_Controller.hpp"

#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "table/ResultScreen.hpp"
#include "table/TableSetUp.ipp"

namespace zarvo {

// Instantiated here, where the template's definitions and the table's controllers are both
// included.
template class TableSetUp<SinglePlayerTable>;

void Init_Controller::onSceneStart() {
    setUpWorld();
    setGreyOverlay();
    createCards();
    shuffleCardsArray();
    distributeCards();
    layOutForView();
    startSequence(gameController->startGame());
    resultScreen->setBackground(background);
    showAd();
}

void Init_Controller::showAd() {
    resultScreen->setBannerView(makeBanner());
}

} // namespace zarvo
