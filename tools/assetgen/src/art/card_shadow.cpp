// A soft shadow drawn slightly offset under a card. It fades out before the image edge, so the
// game can draw it at card size without visible borders.
#include "art/art.hpp"
#include "art/card_shape.hpp"
#include "art/palette.hpp"

namespace assetgen {

bool makeCardShadow(const ArtOutput& out) {
    constexpr float kInset = 11.0f;
    constexpr float kSoftness = 3.4f;
    Canvas canvas(kCardWidth, kCardHeight, 2);
    Mask shape = canvas.mask(cardShape(kInset));
    canvas.blur(shape, kSoftness);
    canvas.paint(shape, palette::shadow);
    return out.save(canvas, "cards/shadow.png");
}

} // namespace assetgen
