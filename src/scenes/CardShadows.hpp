#pragma once

#include "cards/Card_Controller.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarvo {

// Soft shadows under the stacks and piles. Each card casts a translucent shadow; the cards of
// a stack or a pile lie at one spot, so their shadows would pile up into a hard black one. A
// card lying right under another casts none of its own: the shadow of the card on top is the
// stack's. A card that moves off the spot (drawn, played, gathered) casts its own again at
// once, and so does the one it uncovers.
class CardShadows {
public:
    // The cards are the children of `cards`, dealt already; they live as long as the match, so
    // their parts are looked up once. Two lie at one spot when closer than a hundredth of a
    // card's height (a turning card keeps its height).
    explicit CardShadows(const platform::SceneObject& cards) : cards_(cards) {
        for (const platform::SceneObject* card : cards.children()) {
            const Card_Controller& c = cardOf(*card);
            parts_.push_back(
                {card, &platform::rendererOf(*c.front), &platform::rendererOf(*c.shadow)});
        }
        spots_.resize(parts_.size());
    }

    // Runs in every frame of a match. Only the cards that moved (or went above or below
    // another) and those lying where they left or arrived are judged again; all of them when
    // the table itself moved or the cards took another size.
    void refresh() {
        if (parts_.empty()) {
            return;
        }
        // Most frames move no card: then every shadow stays as it is. The cards move together
        // with their parent, so only their own places and orders need watching.
        moved_.clear();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            Parts& p = parts_[i];
            const platform::Vec3 at = p.object->localPosition();
            const int order = p.front->sortingOrder;
            if (at != p.lastAt || order != p.lastOrder) {
                p.lastAt = at;
                p.lastOrder = order;
                moved_.push_back(i);
            }
        }
        if (judged_ && moved_.empty()) {
            return;
        }
        // The cards share one parent: its matrix once, not once per card.
        const platform::Mat4 world = cards_.worldMatrix();
        const float near = kSameSpot * platform::renderedSize(parts_.front().front->object()).y;
        if (!judged_ || world != judgedWorld_ || near != judgedNear_) {
            judgeAll(world, near);
            return;
        }
        judgeMoved(world, near);
    }

private:
    static constexpr float kSameSpot = 0.01f;

    // Across the table, sorted, and each card compared only with those within a hair of it
    // across.
    void judgeAll(const platform::Mat4& world, float near) {
        judged_ = true;
        judgedWorld_ = world;
        judgedNear_ = near;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            parts_[i].at = platform::Vec3(world * platform::Vec4(parts_[i].lastAt, 1.0f));
            spots_[i] = {parts_[i].at, parts_[i].lastOrder, i};
        }
        // Across the table, and at one place across the higher first: a covered card then
        // finds the card above it at once, looking back.
        std::sort(spots_.begin(), spots_.end(), [](const Spot& a, const Spot& b) {
            return a.at.x < b.at.x || (a.at.x == b.at.x && a.order > b.order);
        });
        const auto covers = [&](const Spot& above, const Spot& below) {
            return above.order > below.order && std::fabs(above.at.y - below.at.y) < near;
        };
        const std::size_t count = spots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Spot& me = spots_[i];
            bool covered = false;
            for (std::size_t j = i; j-- > 0 && me.at.x - spots_[j].at.x < near && !covered;) {
                covered = covers(spots_[j], me);
            }
            for (std::size_t j = i + 1; j < count && spots_[j].at.x - me.at.x < near && !covered;
                 ++j) {
                covered = covers(spots_[j], me);
            }
            parts_[me.part].shadow->enabled = !covered;
        }
    }

    // A card is covered when one drawn above it lies within a hair of it both ways, so only the
    // cards that moved and those near where a moved card was or is now can change.
    void judgeMoved(const platform::Mat4& world, float near) {
        const auto close = [near](platform::Vec3 a, platform::Vec3 b) {
            return std::fabs(a.x - b.x) < near && std::fabs(a.y - b.y) < near;
        };
        dirty_.assign(parts_.size(), 0);
        for (std::size_t i : moved_) {
            Parts& p = parts_[i];
            const platform::Vec3 was = p.at;
            p.at = platform::Vec3(world * platform::Vec4(p.lastAt, 1.0f));
            dirty_[i] = 1;
            for (std::size_t j = 0; j < parts_.size(); ++j) {
                dirty_[j] |=
                    static_cast<char>(close(parts_[j].at, was) || close(parts_[j].at, p.at));
            }
        }
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!dirty_[i]) {
                continue;
            }
            const Parts& me = parts_[i];
            bool covered = false;
            for (std::size_t j = 0; j < parts_.size() && !covered; ++j) {
                covered = parts_[j].lastOrder > me.lastOrder && close(parts_[j].at, me.at);
            }
            me.shadow->enabled = !covered;
        }
    }

    struct Parts {
        const platform::SceneObject* object;
        const platform::SpriteRenderer* front;
        platform::SpriteRenderer* shadow;
        platform::Vec3 lastAt{0.0f};
        int lastOrder = 0;
        platform::Vec3 at{0.0f}; // on the table, as last judged
    };
    struct Spot {
        platform::Vec3 at;
        int order;
        std::size_t part;
    };
    const platform::SceneObject& cards_;
    std::vector<Parts> parts_;
    std::vector<Spot> spots_;
    std::vector<std::size_t> moved_;
    std::vector<char> dirty_;
    bool judged_ = false;
    platform::Mat4 judgedWorld_{1.0f};
    float judgedNear_ = 0.0f;
};

} // namespace zarvo
