/*
 * Sets up the two-player table in one pass when its scene starts, handing play to the referee's
 * sequence shortly before the end.
 */
#include "two_player/MultiPlayerInitController.hpp"

#include "table/ResultScreen.hpp"
#include "table/TableSetUp.ipp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

namespace zarvo {

// Emits the shared set-up steps, defined in the .ipp, for this table.
template class TableSetUp<TwoPlayerTable>;

void MultiPlayerInitController::onSceneStart() {
    setUpWorld();
    setGreyOverlay();
    createCards();
    shuffleCardsArray();
    distributeCards();
    layOutForView();
    resultScreen->setBackground(background);
    startSequence(gameController->startGame());
    resultScreen->setBannerView(makeBanner());
}

} // namespace zarvo
