#pragma once

#include "cards/Card_Controller.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarvo {

// What must hold of a table after every frame, whatever the players do. check() names the
// first broken rule, the card and the frame; the simulator stops there.
template <class Table> class TableInvariants {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    // `tappableRows` are the rows whose cards and stack people tap once play has started.
    TableInvariants(platform::Scene& scene, Referee& referee, std::vector<Row*> rows,
                    std::vector<Row*> tappableRows, Centre& centre)
        : scene_(scene), referee_(referee), rows_(std::move(rows)),
          tappableRows_(std::move(tappableRows)), centre_(centre) {
        // Cards live as long as the match: look their parts up once.
        for (const platform::SceneObject* card : cards()) {
            Card_Controller& c = cardOf(*card);
            index_.emplace(card,
                           Entry{static_cast<int>(index_.size()), &c,
                                 card->template getComponent<platform::BoxCollider2D>(),
                                 c.shadow->template getComponent<platform::SpriteRenderer>()});
        }
    }

    std::optional<std::string> check(std::uint64_t frame) const {
        std::optional<std::string> broken = oneCardOnePlace();
        if (!broken) {
            broken = sidesShown();
        }
        if (!broken) {
            broken = pileTops();
        }
        if (!broken) {
            broken = slotIndices();
        }
        if (!broken) {
            broken = tapAreas();
        }
        if (broken) {
            return "frame " + std::to_string(frame) + ": " + *broken;
        }
        return std::nullopt;
    }

private:
    std::string name(const platform::SceneObject* card) const {
        const auto& all = cards();
        const auto at = std::find(all.begin(), all.end(), card) - all.begin();
        return "card " + std::to_string(at) + " (value " +
               std::to_string(cardOf(*card).getValue()) + ")";
    }
    Stack& stackOf(platform::SceneObject* o) const { return *o->template getComponent<Stack>(); }
    bool moving(const platform::SceneObject* card) const {
        return entry(card).card->isFlipping() || scene_.tweens().isTweening(*card);
    }
    // During a reshuffle the centre is a heap: its cards are judged once it is dealt again.
    bool reshuffling() const { return centre_.isReshuffling(); }

    // Every one of the 52 cards lies in exactly one place: a row slot, a stack, or the centre.
    std::optional<std::string> oneCardOnePlace() const {
        std::vector<int> seen(index_.size(), 0);
        int strangers = 0;
        const auto count = [&](const platform::SceneObject* c) {
            const auto it = index_.find(c);
            it == index_.end() ? ++strangers : ++seen[static_cast<std::size_t>(it->second.index)];
        };
        for (const Row* row : rows_) {
            for (const platform::SceneObject* c : row->getCards()) {
                if (c) {
                    count(c);
                }
            }
            for (const platform::SceneObject* c : row->getStackCards()) {
                count(c);
            }
        }
        for (platform::SceneObject* side : {centre_.leftStack, centre_.rightStack}) {
            for (const platform::SceneObject* c : stackOf(side).getCards()) {
                count(c);
            }
        }
        for (const platform::SceneObject* c : centre_.getCards()) {
            count(c);
        }
        for (const auto& [card, e] : index_) {
            if (seen[static_cast<std::size_t>(e.index)] != 1) {
                return "one place per card: " + name(card) + " lies in " +
                       std::to_string(seen[static_cast<std::size_t>(e.index)]) + " places";
            }
        }
        if (strangers != 0 || index_.size() != 52) {
            return "one place per card: the places hold " + std::to_string(strangers) +
                   " objects that are not the table's 52 cards";
        }
        return std::nullopt;
    }

    // At rest, stack cards show their backs and row and pile cards their faces.
    std::optional<std::string> sidesShown() const {
        const auto expect = [this](const platform::SceneObject* c, bool back,
                                   const char* where) -> std::optional<std::string> {
            if (!moving(c) && entry(c).card->showsBack() != back) {
                return std::string("sides: ") + name(c) + " in " + where + " shows its " +
                       (back ? "face" : "back");
            }
            return std::nullopt;
        };
        for (const Row* row : rows_) {
            for (const platform::SceneObject* c : row->getCards()) {
                if (c) {
                    if (auto b = expect(c, false, "a row")) {
                        return b;
                    }
                }
            }
            for (const platform::SceneObject* c : row->getStackCards()) {
                if (auto b = expect(c, true, "a draw stack")) {
                    return b;
                }
            }
        }
        for (platform::SceneObject* side : {centre_.leftStack, centre_.rightStack}) {
            for (const platform::SceneObject* c : stackOf(side).getCards()) {
                if (auto b = expect(c, true, "a side stack")) {
                    return b;
                }
            }
        }
        if (!reshuffling()) {
            for (const platform::SceneObject* c : centre_.getCards()) {
                if (auto b = expect(c, false, "a pile")) {
                    return b;
                }
            }
        }
        return std::nullopt;
    }

    // The referee's top cards lie on the centre and are drawn topmost on their piles.
    std::optional<std::string> pileTops() const {
        if (reshuffling()) {
            return std::nullopt;
        }
        const platform::SceneObject* tops[] = {referee_.getLeftCard(), referee_.getRightCard()};
        for (int pile = 1; pile <= 2; ++pile) {
            const platform::SceneObject* top = tops[pile - 1];
            const auto& cards = centre_.getCards();
            if (std::find(cards.begin(), cards.end(), top) == cards.end()) {
                return "pile tops: the referee's top of pile " + std::to_string(pile) +
                       " is not on the centre";
            }
            const float x = centre_.position(pile).x;
            for (const platform::SceneObject* c : cards) {
                if (c != top && !moving(c) && std::abs(c->position().x - x) < 1e-3f &&
                    order(c) > order(top)) {
                    return "pile tops: " + name(c) + " is drawn above the referee's top " +
                           name(top);
                }
            }
        }
        return std::nullopt;
    }

    // A row card's index is its slot, and the row is its place.
    std::optional<std::string> slotIndices() const {
        for (const Row* row : rows_) {
            for (int i = 0; i < 5; ++i) {
                const platform::SceneObject* c = row->getCards()[static_cast<std::size_t>(i)];
                if (c && (entry(c).card->getIndex() != i || entry(c).card->getPlace() != row)) {
                    return "slots: " + name(c) + " in slot " + std::to_string(i) + " has index " +
                           std::to_string(entry(c).card->getIndex());
                }
            }
        }
        return std::nullopt;
    }

    // Only the tap areas that play switches on: the cards in a tappable row and its stack, while
    // the match runs after the countdown.
    std::optional<std::string> tapAreas() const {
        const bool playing =
            referee_.isGameRunning() &&
            tappableRows_.front()->stack->template getComponent<platform::BoxCollider2D>()->enabled;
        const auto allowed = [&](const platform::SceneObject* card) {
            if (!playing) {
                return false;
            }
            for (const Row* row : tappableRows_) {
                const auto& slots = row->getCards();
                if (std::find(slots.begin(), slots.end(), card) != slots.end()) {
                    return true;
                }
            }
            return false;
        };
        for (const platform::SceneObject* card : cards()) {
            const bool on = entry(card).area->enabled;
            if (on && !allowed(card)) {
                return "tap areas: " + name(card) + " takes taps where it lies";
            }
        }
        for (platform::SceneObject* side : {centre_.leftStack, centre_.rightStack}) {
            if (const auto* area = side->template getComponent<platform::BoxCollider2D>();
                area && area->enabled) {
                return "tap areas: the centre's side stack " + side->name() + " takes taps";
            }
        }
        if (!referee_.isGameRunning()) {
            for (const Row* row : rows_) {
                if (const auto* area = row->stack->template getComponent<platform::BoxCollider2D>();
                    area && area->enabled) {
                    return "tap areas: the stack " + row->stack->name() +
                           " takes taps after the end";
                }
            }
        }
        return std::nullopt;
    }

    int order(const platform::SceneObject* card) const { return entry(card).shadow->sortingOrder; }
    const std::vector<platform::SceneObject*>& cards() const {
        return referee_.cardsParent->children();
    }

    platform::Scene& scene_;
    Referee& referee_;
    std::vector<Row*> rows_;
    std::vector<Row*> tappableRows_;
    Centre& centre_;
    struct Entry {
        int index;
        const Card_Controller* card;
        const platform::BoxCollider2D* area;
        const platform::SpriteRenderer* shadow;
    };
    const Entry& entry(const platform::SceneObject* card) const { return index_.at(card); }
    std::unordered_map<const platform::SceneObject*, Entry> index_;
};

} // namespace zarvo
