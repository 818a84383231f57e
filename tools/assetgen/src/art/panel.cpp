// The panels of the overlays (settings, result): a dark teal card with a thin light rim and a
// soft shadow inside the picture's edge, so the game can stretch it a little without seams.
#include "art/art.hpp"
#include "art/geometry/shapes.hpp"

namespace assetgen {

bool makePanel(const ArtOutput& out) {
    constexpr float kSize = 400.0f;
    constexpr float kMargin = 28.0f; // room for the shadow
    constexpr float kRadius = 34.0f;
    constexpr float kFace = kSize - 2.0f * kMargin;
    Canvas canvas(static_cast<int>(kSize), static_cast<int>(kSize), 2);

    const Mask shape = canvas.mask(roundedRect(kMargin, kMargin, kFace, kFace, kRadius));
    canvas.shadow(shape, {0.0f, 8.0f}, 12.0f, Color::hex(0x000000, 0.55f));
    canvas.paint(shape, verticalGradient(kMargin, kMargin + kFace, Color::hex(0x1B4F5C),
                                         Color::hex(0x0E2C38)));
    canvas.fill(roundedRing(kMargin, kMargin, kFace, kFace, kRadius, 3.0f),
                verticalGradient(kMargin, kMargin + kFace, Color::hex(0x9FE3DA, 0.75f),
                                 Color::hex(0x4FA3A0, 0.35f)));
    return out.save(canvas, "panel.png");
}

} // namespace assetgen
