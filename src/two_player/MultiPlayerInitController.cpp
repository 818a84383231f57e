#include "two_player/MultiPlayerInitController.hpp"

#include "screens/WinLoose_Controller.hpp"
#include "single_player/TableSetUp.ipp"
#include "two_player/MultiPlayerCenterPlaceController.hpp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

namespace zarvo {

template class TableSetUp<TwoPlayerTable>;

void MultiPlayerInitController::onSceneStart() {
    setUpWorld();
    setGreyOverlay();
    createCards();
    shuffleCardsArray();
    distributeCards();
    winLoose_Controller->setBackground(background);
    startSequence(gameController->startGame());
    winLoose_Controller->setBannerView(makeBanner());
}

} // namespace zarvo
