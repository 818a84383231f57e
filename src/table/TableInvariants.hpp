#pragma once

#include "cards/Card_Controller.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "table/CardIndex.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarvo {

// What must hold of a table after every frame, whatever the players do. check() names the
// first broken rule, the card and the frame; the simulator stops there. It runs after every
// frame of every simulated match, so it walks the places once, looking each card up in a flat
// index, holds on to the places' components, and tests the cheap condition of a rule first.
template <class Table> class TableInvariants {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;
    using Stack = typename Table::Stack;
    using Centre = typename Table::Centre;

    // `tappableRows` are the rows whose cards and stack people tap once play has started.
    TableInvariants(platform::Scene& scene, Referee& referee, std::vector<Row*> rows,
                    std::vector<Row*> tappableRows, Centre& centre)
        : scene_(scene), referee_(referee), tappableRows_(std::move(tappableRows)), centre_(centre),
          index_(cards()), sideStacks_{stackOf(centre.leftStack), stackOf(centre.rightStack)},
          sideAreas_{areaOf(centre.leftStack), areaOf(centre.rightStack)},
          playArea_(areaOf(tappableRows_.front()->stack)) {
        // Cards and places live as long as the match: look their parts up once.
        for (platform::SceneObject* card : cards()) {
            Card_Controller& c = cardOf(*card);
            entries_.push_back({card, &c, card->template getComponent<platform::BoxCollider2D>(),
                                c.shadow->template getComponent<platform::SpriteRenderer>()});
        }
        for (Row* row : rows) {
            rows_.push_back({row, stackOf(row->stack), areaOf(row->stack)});
        }
        seen_.resize(entries_.size());
    }

    std::optional<std::string> check(std::uint64_t frame) const {
        checked_ = false;
        above_.clear();
        walkThePlaces();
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
        checked_ = true;
        return std::nullopt;
    }

    // The same after a frame that only carried running tweens on (Engine::lastFrameActed):
    // what lies where, which side shows, what moves, the drawing orders, the indices and the tap
    // areas are as the last check found them, so only where cards lie can have changed, and of
    // the rules only the pile tops look at that. Without a passing check before, the whole one.
    std::optional<std::string> checkAfterTweens(std::uint64_t frame) const {
        if (!checked_) {
            return check(frame);
        }
        const platform::Mat4 table = cardsMatrix();
        for (const Above& a : above_) {
            if (onPile(table, a.card, a.pile)) {
                return "frame " + std::to_string(frame) + ": " + drawnAbove(a.card, a.top);
            }
        }
        return std::nullopt;
    }

private:
    struct Entry {
        const platform::SceneObject* object;
        const Card_Controller* card;
        const platform::BoxCollider2D* area;
        const platform::SpriteRenderer* shadow;
    };
    struct RowParts {
        const Row* row;
        Stack* stack;
        const platform::BoxCollider2D* stackArea;
    };
    enum class Where { Row, DrawStack, SideStack, Pile };
    // A card found in a place: which card, where, and for a row card its row and slot.
    struct Visit {
        std::size_t card;
        Where where;
        const Row* row;
        int slot;
    };
    // A centre card drawn above a pile's top that stands still: were it on that pile, it would
    // hide the top.
    struct Above {
        std::size_t card;
        int pile;
        const platform::SceneObject* top;
    };

    static Stack* stackOf(platform::SceneObject* o) { return o->template getComponent<Stack>(); }
    static const platform::BoxCollider2D* areaOf(const platform::SceneObject* o) {
        return o->template getComponent<platform::BoxCollider2D>();
    }
    std::string name(const platform::SceneObject* card) const {
        const auto& all = cards();
        const auto at = std::find(all.begin(), all.end(), card) - all.begin();
        return "card " + std::to_string(at) + " (value " +
               std::to_string(cardOf(*card).getValue()) + ")";
    }
    std::string name(std::size_t card) const { return name(entries_[card].object); }
    bool moving(std::size_t card) const {
        return entries_[card].card->isFlipping() ||
               scene_.tweens().isTweening(*entries_[card].object);
    }
    int order(std::size_t card) const { return entries_[card].shadow->sortingOrder; }
    // During a reshuffle the centre is a heap: its cards are judged once it is dealt again.
    bool reshuffling() const { return centre_.isReshuffling(); }

    // Every place's cards, in the order the rules report them: rows (slots, then draw stack),
    // side stacks, the centre. Objects that are not the table's cards are only counted.
    void walkThePlaces() const {
        walk_.clear();
        std::fill(seen_.begin(), seen_.end(), 0);
        strangers_ = 0;
        const auto visit = [this](const platform::SceneObject* c, Where where,
                                  const Row* row = nullptr, int slot = -1) {
            const int at = index_.find(c);
            if (at < 0) {
                ++strangers_;
                return;
            }
            ++seen_[static_cast<std::size_t>(at)];
            walk_.push_back({static_cast<std::size_t>(at), where, row, slot});
        };
        for (const RowParts& r : rows_) {
            const CardSlots& slots = r.row->getCards();
            for (int i = 0; i < 5; ++i) {
                if (const platform::SceneObject* c = slots[static_cast<std::size_t>(i)]) {
                    visit(c, Where::Row, r.row, i);
                }
            }
            for (const platform::SceneObject* c : r.stack->getCards()) {
                visit(c, Where::DrawStack);
            }
        }
        for (Stack* side : sideStacks_) {
            for (const platform::SceneObject* c : side->getCards()) {
                visit(c, Where::SideStack);
            }
        }
        pilesFrom_ = walk_.size();
        for (const platform::SceneObject* c : centre_.getCards()) {
            visit(c, Where::Pile);
        }
    }
    // The centre's cards, as the last walk found them.
    auto piles() const { return std::span(walk_).subspan(pilesFrom_); }

    // Every one of the 52 cards lies in exactly one place: a row slot, a stack, or the centre.
    std::optional<std::string> oneCardOnePlace() const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (seen_[i] != 1) {
                return "one place per card: " + name(i) + " lies in " + std::to_string(seen_[i]) +
                       " places";
            }
        }
        if (strangers_ != 0 || entries_.size() != 52) {
            return "one place per card: the places hold " + std::to_string(strangers_) +
                   " objects that are not the table's 52 cards";
        }
        return std::nullopt;
    }

    // At rest, stack cards show their backs and row and pile cards their faces.
    std::optional<std::string> sidesShown() const {
        const bool judgePiles = !reshuffling();
        for (const Visit& v : walk_) {
            if (v.where == Where::Pile && !judgePiles) {
                continue;
            }
            const bool back = v.where == Where::DrawStack || v.where == Where::SideStack;
            if (entries_[v.card].card->showsBack() != back && !moving(v.card)) {
                static constexpr const char* kWhere[] = {"a row", "a draw stack", "a side stack",
                                                         "a pile"};
                return std::string("sides: ") + name(v.card) + " in " +
                       kWhere[static_cast<int>(v.where)] + " shows its " + (back ? "face" : "back");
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
        const auto centre = piles();
        const platform::Mat4 table = cardsMatrix();
        for (int pile = 1; pile <= 2; ++pile) {
            const platform::SceneObject* top = tops[pile - 1];
            const auto onCentre = std::find_if(centre.begin(), centre.end(), [&](const Visit& v) {
                return entries_[v.card].object == top;
            });
            if (onCentre == centre.end()) {
                return "pile tops: the referee's top of pile " + std::to_string(pile) +
                       " is not on the centre";
            }
            const int topOrder = order(onCentre->card);
            for (const Visit& v : centre) {
                // Where a card lies costs the most to work out: only for one drawn above that
                // stands still. Those are kept for the checks after frames that only tweened.
                if (v.card != onCentre->card && order(v.card) > topOrder && !moving(v.card)) {
                    if (onPile(table, v.card, pile)) {
                        return drawnAbove(v.card, top);
                    }
                    above_.push_back({v.card, pile, top});
                }
            }
        }
        return std::nullopt;
    }
    // The cards share one parent: where one lies is that parent's matrix, worked out once per
    // check, times its own place.
    platform::Mat4 cardsMatrix() const { return referee_.cardsParent->worldMatrix(); }
    bool onPile(const platform::Mat4& cards, std::size_t card, int pile) const {
        const platform::SceneObject& c = *entries_[card].object;
        const float x = c.parent() == referee_.cardsParent
                            ? (cards * platform::Vec4(c.localPosition(), 1.0f)).x
                            : c.position().x;
        return std::abs(x - centre_.position(pile).x) < 1e-3f;
    }
    std::string drawnAbove(std::size_t card, const platform::SceneObject* top) const {
        return "pile tops: " + name(card) + " is drawn above the referee's top " + name(top);
    }

    // A row card's index is its slot, and the row is its place.
    std::optional<std::string> slotIndices() const {
        for (const Visit& v : walk_) {
            const Card_Controller& card = *entries_[v.card].card;
            if (v.where == Where::Row && (card.getIndex() != v.slot || card.getPlace() != v.row)) {
                return "slots: " + name(v.card) + " in slot " + std::to_string(v.slot) +
                       " has index " + std::to_string(card.getIndex());
            }
        }
        return std::nullopt;
    }

    // Only the tap areas that play switches on: the cards in a tappable row and its stack, while
    // the match runs after the countdown.
    std::optional<std::string> tapAreas() const {
        const bool playing = referee_.isGameRunning() && playArea_->enabled;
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
        for (const Entry& e : entries_) {
            if (e.area->enabled && !allowed(e.object)) {
                return "tap areas: " + name(e.object) + " takes taps where it lies";
            }
        }
        for (std::size_t i = 0; i < 2; ++i) {
            if (sideAreas_[i] && sideAreas_[i]->enabled) {
                return "tap areas: the centre's side stack " +
                       (i == 0 ? centre_.leftStack : centre_.rightStack)->name() + " takes taps";
            }
        }
        if (!referee_.isGameRunning()) {
            for (const RowParts& r : rows_) {
                if (r.stackArea && r.stackArea->enabled) {
                    return "tap areas: the stack " + r.row->stack->name() +
                           " takes taps after the end";
                }
            }
        }
        return std::nullopt;
    }

    const std::vector<platform::SceneObject*>& cards() const {
        return referee_.cardsParent->children();
    }

    platform::Scene& scene_;
    Referee& referee_;
    std::vector<Row*> tappableRows_;
    Centre& centre_;
    CardIndex index_;
    std::vector<Entry> entries_; // in the order of index_
    std::vector<RowParts> rows_;
    std::array<Stack*, 2> sideStacks_;
    std::array<const platform::BoxCollider2D*, 2> sideAreas_;
    const platform::BoxCollider2D* playArea_;
    // What the last walk found: every card's visits, how often each was seen, and the objects
    // that are not cards.
    mutable std::vector<Visit> walk_;
    mutable std::size_t pilesFrom_ = 0;
    mutable std::vector<int> seen_;
    mutable int strangers_ = 0;
    // Whether the last check found every rule kept, and the cards it found drawn above a top.
    mutable bool checked_ = false;
    mutable std::vector<Above> above_;
};

} // namespace zarvo
