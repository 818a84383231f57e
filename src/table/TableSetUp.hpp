#pragma once

#include "cards/CardTypes.hpp"
#include "cards/TableLayout.hpp"
#include "engine/Component.hpp"
#include "engine/Prefab.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // How far a stack's thickness shows under it, as a fraction of the table's height: a wide
    // table keeps that much felt under the near stack.
    float stackEdgeHeights = 0.0f;

    void setUpWorld();
    void setGreyOverlay();
    void createCards();
    void shuffleCardsArray();
    void distributeCards();

    // On a screen wider than a phone's, the table is laid out anew for the whole view once the
    // cards are dealt; a phone's table stays as dealt.
    void layOutForView();
    // The frame took another portrait shape: the table is fitted to it as at the start (the
    // camera over its middle, the veil and the countdown over it) and laid out again, as below.
    void onFrameChanged() override;
    // The window took another shape: every place moves to the table's new layout, cards at rest
    // with it at once and cards in flight to their new ends, and the veil covers the new view.
    void onScreenChanged() override;
    // The wide table the cards lie on, or none on a portrait table.
    const std::optional<WideTable>& wideLayout() const { return wide; }

    const CardList& getCards() const { return cards; }
    // The countdown picture, or null once play has started.
    platform::SceneObject* countDownIconObject() const;

protected:
    // A smart banner at the bottom, loading; the result screen owns and destroys it.
    std::unique_ptr<platform::BannerView> makeBanner();

    platform::BannerView* bannerView = nullptr;

private:
    // The rows as the screen shows them: the near one lies lower.
    Row& nearRow() const { return player->y <= computer->y ? *player : *computer; }
    Row& farRow() const { return player->y <= computer->y ? *computer : *player; }
    // Every place a card can be at rest or on its way to: the rows' slots and stacks, the four
    // centre places, and the middle of the table where a reshuffle gathers the cards.
    std::vector<platform::Vec3> places() const;
    // Lays the places out for the view as it is now: wide, or portrait.
    void layOutPlaces();
    // Lays the places out again, every card going from where it was among `before` to the same
    // place in the new layout.
    void layOutAgain(const std::vector<platform::Vec3>& before);
    void coverViewWithVeil();
    // The felt to the window's edges.
    void coverViewWithFelt();

    CardList cards;
    std::optional<WideTable> wide;
};

} // namespace zarvo
