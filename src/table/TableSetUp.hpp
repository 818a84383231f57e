#pragma once

#include "cards/CardTypes.hpp"
#include "engine/Component.hpp"
#include "engine/Prefab.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class BannerView;
}

namespace zarvo {

class ResultScreen;

// What the set-ups of both tables share: fit the world to the screen, fit the countdown veil,
// create, shuffle and deal the 52 cards, and make the banner. Each table's set-up runs these
// steps in its own order when the scene starts.
template <class Table> class TableSetUp : public platform::Behaviour {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Centre = typename Table::Centre;

    platform::SceneObject* background = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::Prefab cardPreFab;
    platform::SceneObject* allCards = nullptr;
    platform::SceneObject* greyOverlay = nullptr;
    // The countdown picture's renderer, by id: the picture goes when play starts.
    std::uint64_t countDownIcon = 0;
    // The 52 faces in value order, four of each from the twos to the aces.
    std::array<const platform::Sprite*, 52> cardsSprites{};
    Referee* gameController = nullptr;
    Row* player = nullptr;
    Row* computer = nullptr;
    Centre* center = nullptr;
    ResultScreen* resultScreen = nullptr;
    std::string bannerAdUnitId;

    void setUpWorld();
    void setGreyOverlay();
    void createCards();
    void shuffleCardsArray();
    void distributeCards();

    const CardList& getCards() const { return cards; }
    // The countdown picture, or null once play has started.
    platform::SceneObject* countDownIconObject() const;

protected:
    // A smart banner at the bottom, loading; the result screen owns and destroys it.
    std::unique_ptr<platform::BannerView> makeBanner();

    platform::BannerView* bannerView = nullptr;

private:
    CardList cards;
};

} // namespace zarvo
