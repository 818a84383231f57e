#pragma once

// The set-up's shared steps; included only where a table instantiates its set-up.

#include "cards/Card_Controller.hpp"
#include "cards/Deck.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Ads.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "table/TableSetUp.hpp"

namespace zarvo {

template <class Table> void TableSetUp<Table>::setUpWorld() {
    fitBackgroundToView(*background, *camera, this->scene().engine().screen());
}

template <class Table> void TableSetUp<Table>::setGreyOverlay() {
    const platform::Vec3 table = platform::renderedSize(*background);
    greyOverlay->setPosition(background->position());
    const platform::Vec3 veil = platform::renderedSize(*greyOverlay);
    greyOverlay->setLocalScale({table.x / veil.x, table.y / veil.y, 1.0f});
    platform::SceneObject& icon = *countDownIconObject(); // laid out before the countdown
    icon.setPosition(background->position());
    const float k = 1.0f / platform::renderedSize(icon).x * table.x * 0.5f;
    icon.setLocalScale({k, k, 1.0f});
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
