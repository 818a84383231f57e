#pragma once

// The set-up's shared steps; included only where a table instantiates its set-up.

#include "cards/Card_Controller.hpp"
#include "cards/Deck.hpp"
#include "cards/TableLayout.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Ads.hpp"
#include "engine/Assets.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "table/TableSetUp.hpp"

#include <cmath>

namespace zarvo {

template <class Table> void TableSetUp<Table>::setUpWorld() {
    fitBackgroundToView(*background, *camera, this->scene().frame());
}

// The veil over the table, and the countdown picture on it while it is there.
template <class Table> void TableSetUp<Table>::setGreyOverlay() {
    // From the pictures' own sizes: the table may be fitted again after a turn.
    stretchOver(*greyOverlay, *background);
    if (platform::SceneObject* icon = countDownIconObject()) {
        icon->setPosition(background->position());
        const float own = platform::rendererOf(*icon).sprite->bounds().size().x;
        const float k = platform::renderedSize(*background).x * 0.5f / own;
        icon->setLocalScale({k, k, 1.0f});
    }
    coverViewWithVeil();
}

template <class Table> void TableSetUp<Table>::coverViewWithVeil() {
    veilTheView(*greyOverlay, *background);
}

template <class Table> void TableSetUp<Table>::layOutForView() {
    if (viewExceeds(*background, *camera, this->scene().engine())) {
        onScreenChanged();
    }
}

template <class Table> void TableSetUp<Table>::coverViewWithFelt() {
    coverViewWithBackground(*background, *camera, false);
}

template <class Table> std::vector<platform::Vec3> TableSetUp<Table>::places() const {
    std::vector<platform::Vec3> all;
    for (const Row* row : {player, computer}) {
        for (int i = 0; i < 5; ++i) {
            all.push_back(row->slotPosition(i));
        }
        all.push_back(row->stack->position());
    }
    for (int i = 0; i < 4; ++i) {
        all.push_back(center->position(i));
    }
    all.push_back(background->position());
    return all;
}

template <class Table> void TableSetUp<Table>::layOutPlaces() {
    platform::Engine& engine = this->scene().engine();
    const platform::Vec3 table = platform::renderedSize(*background);
    const platform::Vec3 face = cardsSprites[0]->bounds().size();
    WideTableInput in;
    in.view = viewOf(*camera, engine);
    in.bannerHeight = platform::smartBannerHeight(engine.screen()) * in.view.height /
                      static_cast<float>(engine.screen().height);
    in.portraitCardWidth = table.x / 6;
    in.cardShape = face.y / face.x;
    in.stackEdgeDrop = stackEdgeHeights * table.y;
    in.nearStackRight = nearRow().stackAtRightEnd();
    in.farStackRight = farRow().stackAtRightEnd();
    wide = wideTable(in);
    float cardWidth = table.x / 6;
    if (wide) {
        cardWidth = wide->cardWidth;
        nearRow().layOut(wide->nearRow, cardWidth);
        farRow().layOut(wide->farRow, cardWidth);
        center->layOut(wide->centreX, wide->centreY);
    } else {
        for (Row* row : {player, computer}) {
            row->setBackgroundSize(table.x, table.y);
            row->placeStack();
        }
        center->setBackgroundSize(table.x, table.y);
    }
    const float f = cardWidth * (1 / face.x); // as the deck is made
    for (platform::SceneObject* card : allCards->children()) {
        card->setLocalScale({f, f, 1.0f});
    }
    for (const Row* row : {player, computer}) {
        if (auto* area = row->stack->template getComponent<platform::BoxCollider2D>()) {
            area->size = {cardWidth, cardWidth * in.cardShape};
        }
    }
    // Faces shown larger than they were drawn (a window grown mid-match) are drawn again as
    // large, ahead, and swapped in; shown smaller, they stay as they are. The width in the
    // screen's pixels, as this layout shows the cards.
    const float pixelsPerUnit = static_cast<float>(engine.screen().height) / in.view.height;
    const int shownPx = static_cast<int>(std::ceil(cardWidth * pixelsPerUnit));
    for (const platform::Sprite* picture : cardsSprites) {
        this->scene().assets().showsAt(picture->name, shownPx);
    }
}

template <class Table> void TableSetUp<Table>::onFrameChanged() {
    const std::vector<platform::Vec3> before = places();
    setUpWorld();
    setGreyOverlay();
    layOutAgain(before);
}

template <class Table> void TableSetUp<Table>::onScreenChanged() {
    layOutAgain(places());
}

template <class Table>
void TableSetUp<Table>::layOutAgain(const std::vector<platform::Vec3>& before) {
    layOutPlaces();
    const std::vector<platform::Vec3> after = places();
    // Each card goes to the place it lay at, or was on its way to, in the new layout.
    platform::Tweens& tw = this->tweens();
    for (platform::SceneObject* card : allCards->children()) {
        const std::optional<platform::Vec3> going = tw.moveTarget(*card);
        const platform::Vec3 at = going ? *going : card->position();
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < before.size(); ++i) {
            if (glm::distance(at, before[i]) < glm::distance(at, before[nearest])) {
                nearest = i;
            }
        }
        const platform::Vec3 moved = at + (after[nearest] - before[nearest]);
        if (going) {
            tw.redirect(*card, moved);
        } else {
            card->setPosition(moved);
        }
    }
    coverViewWithVeil();
    coverViewWithFelt();
}

template <class Table> platform::SceneObject* TableSetUp<Table>::countDownIconObject() const {
    auto* icon = this->scene().template findComponent<platform::SpriteRenderer>(countDownIcon);
    return icon ? &icon->object() : nullptr;
}

template <class Table> void TableSetUp<Table>::createCards() {
    const float W = platform::renderedSize(*background).x;
    int value = 2;
    for (std::size_t k = 0; k < cardsSprites.size(); ++k) {
        platform::SceneObject& card = this->scene().instantiate(
            cardPreFab, {0.0f, 0.0f, 0.0f}, platform::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        card.setParent(allCards, true);
        cardOf(card).setValue(value);
        platform::SceneObject& face = *card.child(0);
        face.getComponent<platform::SpriteRenderer>()->sprite = cardsSprites[k];
        const float f = (W / 6) * (1 / platform::renderedSize(face).x);
        card.setLocalScale({f, f, 1.0f});
        cards.push_back(&card);
        if ((k + 1) % 4 == 0) {
            ++value;
        }
    }
}

template <class Table> void TableSetUp<Table>::shuffleCardsArray() {
    shuffleCards(cards, this->scene().random());
}

template <class Table> void TableSetUp<Table>::distributeCards() {
    const platform::Vec3 table = platform::renderedSize(*background);
    player->setBackgroundSize(table.x, table.y);
    computer->setBackgroundSize(table.x, table.y);
    center->setBackgroundSize(table.x, table.y);
    const auto take = [this](std::size_t n) {
        CardList share(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(n));
        cards.erase(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(n));
        return share;
    };
    player->addCardsToPlace(take(20));
    computer->addCardsToPlace(take(20));
    center->addCardsToPlace(take(12));
}

template <class Table> std::unique_ptr<platform::BannerView> TableSetUp<Table>::makeBanner() {
    auto banner = std::make_unique<platform::BannerView>(this->scene().ads(), bannerAdUnitId,
                                                         platform::AdSize::SmartBanner,
                                                         platform::AdPosition::Bottom);
    banner->loadAd(platform::AdRequest{});
    bannerView = banner.get();
    return banner;
}

} // namespace zarvo
