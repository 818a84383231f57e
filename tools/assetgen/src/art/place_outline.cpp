// The faint outline of a place on the table where a card lies when there is one: a white ring
// of the card's shape, clear inside (the game's painter then draws only the ring). The game
// draws it card-sized and tints it.
#include "art/art.hpp"
#include "art/card_shape.hpp"

namespace assetgen {

bool makePlaceOutline(const ArtOutput& out) {
    constexpr float kRing = 6.0f;
    Canvas canvas(kCardWidth, kCardHeight, kCardScale);
    canvas.fill(roundedRing(kRing * 0.5f, kRing * 0.5f, kCardWidth - kRing, kCardHeight - kRing,
                            kCardRadius - kRing * 0.5f, kRing),
                Color::hex(0xFFFFFF, 0.85f));
    return out.save(canvas, "cards/place.png");
}

} // namespace assetgen
