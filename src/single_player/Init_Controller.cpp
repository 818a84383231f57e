#include "single_player/Init_Controller.hpp"

#include "screens/WinLoose_Controller.hpp"
#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/TableSetUp.ipp"

namespace zarvo {

template class TableSetUp<SinglePlayerTable>;

void Init_Controller::onSceneStart() {
    setUpWorld();
    setGreyOverlay();
    createCards();
    shuffleCardsArray();
    distributeCards();
    startSequence(gameController->startGame());
    winLoose_Controller->setBackground(background);
    showAd();
}

void Init_Controller::showAd() {
    winLoose_Controller->setBannerView(makeBanner());
}

} // namespace zarvo
