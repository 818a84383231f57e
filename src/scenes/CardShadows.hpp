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

    // Runs in every frame of a match. When a card moved, the cards are sorted across the table
    // and each is compared only with the few that lie within a hair of it across.
    void refresh() {
        if (parts_.empty()) {
            return;
        }
        // Most frames move no card: then every shadow stays as it is. The cards move together
        // with their parent, so only their own places and orders need watching.
        bool moved = !judged_;
        for (Parts& p : parts_) {
            const platform::Vec3 at = p.object->localPosition();
            const int order = p.front->sortingOrder;
            moved = moved || at != p.lastAt || order != p.lastOrder;
            p.lastAt = at;
            p.lastOrder = order;
        }
        if (!moved) {
            return;
        }
        judged_ = true;
        // The cards share one parent: its matrix once, not once per card.
        const platform::Mat4 world = cards_.worldMatrix();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const platform::Vec3 at(world * platform::Vec4(parts_[i].lastAt, 1.0f));
            spots_[i] = {at, parts_[i].lastOrder, i};
        }
        // Across the table, and at one place across the higher first: a covered card then
        // finds the card above it at once, looking back.
        std::sort(spots_.begin(), spots_.end(), [](const Spot& a, const Spot& b) {
            return a.at.x < b.at.x || (a.at.x == b.at.x && a.order > b.order);
        });
        const float near = kSameSpot * platform::renderedSize(parts_.front().front->object()).y;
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

private:
    static constexpr float kSameSpot = 0.01f;
    struct Parts {
        const platform::SceneObject* object;
        const platform::SpriteRenderer* front;
        platform::SpriteRenderer* shadow;
        platform::Vec3 lastAt{0.0f};
        int lastOrder = 0;
    };
    struct Spot {
        platform::Vec3 at;
        int order;
        std::size_t part;
    };
    const platform::SceneObject& cards_;
    std::vector<Parts> parts_;
    std::vector<Spot> spots_;
    bool judged_ = false;
};

} // namespace zarvo
