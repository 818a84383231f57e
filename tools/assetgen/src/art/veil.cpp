// A plain white square the game tints and stretches for dimming overlays.
#include "art/art.hpp"
#include "art/geometry/shapes.hpp"

namespace assetgen {

bool makeVeil(const ArtOutput& out) {
    Canvas canvas(16, 16, 1);
    canvas.fill(rect(0.0f, 0.0f, 16.0f, 16.0f), colors::white);
    return out.save(canvas, "veil.png");
}

} // namespace assetgen
