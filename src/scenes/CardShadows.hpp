#pragma once

#include "cards/Card_Controller.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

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
    // The cards are the children of `cards`; two lie at one spot when closer than a hundredth
    // of a card's height (a turning card keeps its height).
    explicit CardShadows(const platform::SceneObject& cards) : cards_(cards) {}

    void refresh() {
        const std::size_t count = cards_.children().size();
        spots_.clear();
        for (const platform::SceneObject* card : cards_.children()) {
            const Card_Controller& c = cardOf(*card);
            spots_.push_back({card->position(), platform::rendererOf(*c.front).sortingOrder,
                              &platform::rendererOf(*c.shadow)});
        }
        const float near = kSameSpot * platform::renderedSize(*cardOf(*cards_.child(0)).front).y;
        for (std::size_t i = 0; i < count; ++i) {
            bool covered = false;
            for (std::size_t j = 0; j < count && !covered; ++j) {
                covered = spots_[j].order > spots_[i].order &&
                          std::fabs(spots_[j].at.x - spots_[i].at.x) < near &&
                          std::fabs(spots_[j].at.y - spots_[i].at.y) < near;
            }
            spots_[i].shadow->enabled = !covered;
        }
    }

private:
    static constexpr float kSameSpot = 0.01f;
    struct Spot {
        platform::Vec3 at;
        int order;
        platform::SpriteRenderer* shadow;
    };
    const platform::SceneObject& cards_;
    std::vector<Spot> spots_;
};

} // namespace zarvo
