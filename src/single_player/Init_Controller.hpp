#pragma once

#include "cards/CardTypes.hpp"
#include "platform/Component.hpp"
#include "platform/Prefab.hpp"
#include "platform/Sprite.hpp"

#include <array>
#include <string>

namespace platform {
class BannerView;
}

namespace zarvo {

class Game_Controller;
class Player_Place_Controller;
class Center_Place_Controller;
class WinLoose_Controller;

// Builds the single-player table when the scene starts: fits the world to the screen, creates,
// shuffles and deals the 52 cards, starts the countdown, lays out the result screen and asks
// for the banner.
class Init_Controller : public platform::Behaviour {
public:
    platform::SceneObject* background = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::Prefab cardPreFab;
    platform::SceneObject* allCards = nullptr;
    platform::SceneObject* greyOverlay = nullptr;
    platform::SceneObject* countDownIcon = nullptr;
    // The 52 faces in value order, four of each from the twos to the aces.
    std::array<const platform::Sprite*, 52> cardsSprites{};
    Game_Controller* gameController = nullptr;
    Player_Place_Controller* player = nullptr;
    Player_Place_Controller* computer = nullptr;
    Center_Place_Controller* center = nullptr;
    WinLoose_Controller* winLoose_Controller = nullptr;
    std::string bannerAdUnitId;

    void onSceneStart() override;

    // The steps of the set-up, in the order onSceneStart runs them.
    void setUpWorld();
    void setGreyOverlay();
    void createCards();
    void shuffleCardsArray();
    void distributeCards();
    void showAd();

    const CardList& getCards() const { return cards; }

private:
    CardList cards;
    platform::BannerView* bannerView = nullptr;
};

} // namespace zarvo
