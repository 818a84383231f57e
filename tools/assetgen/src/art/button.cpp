// The pill button the game tints and writes captions on: warm gold-orange with a glossy top
// and a darker lip along the bottom so it looks pressable.
#include "art/art.hpp"
#include "art/geometry/shapes.hpp"

namespace assetgen {

bool makeButton(const ArtOutput& out) {
    constexpr float kWidth = 600.0f;
    constexpr float kHeight = 160.0f;
    constexpr float kLip = 10.0f;
    constexpr float kFace = kHeight - kLip - 2.0f;
    Canvas canvas(static_cast<int>(kWidth), static_cast<int>(kHeight), 4);

    canvas.fill(roundedRect(0.0f, kLip + 2.0f, kWidth, kFace, kFace * 0.5f),
                verticalGradient(kLip, kHeight, Color::hex(0xD86A12), Color::hex(0xA24A0C)));

    const Mask face = canvas.mask(roundedRect(0.0f, 0.0f, kWidth, kFace, kFace * 0.5f));
    canvas.paint(face, linearGradient({0.0f, 0.0f}, {0.0f, kFace},
                                      {{0.0f, Color::hex(0xFFD66E)},
                                       {0.5f, Color::hex(0xFFAE34)},
                                       {1.0f, Color::hex(0xF3881C)}}));

    Mask gloss =
        canvas.mask(roundedRect(26.0f, 8.0f, kWidth - 52.0f, kFace * 0.44f, kFace * 0.22f));
    canvas.paint(gloss, verticalGradient(8.0f, 8.0f + kFace * 0.44f, Color::hex(0xFFFFFF, 0.50f),
                                         Color::hex(0xFFFFFF, 0.04f)));

    // A thin bright edge on the face keeps it crisp on dark backdrops.
    canvas.fill(
        roundedRing(0.0f, 0.0f, kWidth, kFace, kFace * 0.5f, 3.0f),
        verticalGradient(0.0f, kFace, Color::hex(0xFFF2C4, 0.9f), Color::hex(0xE0801C, 0.6f)));
    return out.save(canvas, "button.png");
}

} // namespace assetgen
