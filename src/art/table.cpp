// The green felt the cards are dealt on: a lit centre, a darker rim and fine fibre noise.
#include "art/backdrops.hpp"

#include "art/geometry/shapes.hpp"
#include "art/util/noise.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

constexpr int kWidth = kFeltWidth;
constexpr int kHeight = kFeltHeight;

Color feltAt(Vec2 p) {
    const Color centre = Color::hex(0x2B8752);
    const Color rim = Color::hex(0x124A2C);
    const float dx = (p.x - kWidth * 0.5f) / (kWidth * 0.75f);
    const float dy = (p.y - kHeight * 0.46f) / (kHeight * 0.62f);
    // A wide evenly lit middle, so the light reads as a lamp over the table, not a spot.
    const float d = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.22f) / 0.88f, 0.0f, 1.0f);
    Color c = mix(centre, rim, d * d * (3.0f - 2.0f * d));

    // Large soft blotches, then fine grain like felt fibres.
    const float blotch = noise::fractal(p.x / 90.0f, p.y / 90.0f, 17u, 3) - 0.5f;
    const float fibre = noise::fractal(p.x / 2.2f, p.y / 3.0f, 29u, 2) - 0.5f;
    const float grain = noise::hash(static_cast<int>(p.x), static_cast<int>(p.y), 43u) - 0.5f;
    return c.shade(1.0f + blotch * 0.10f + fibre * 0.06f + grain * 0.02f);
}

} // namespace

Drawing drawFeltInSteps() {
    // Each pixel's noise is the cost: a few dozen rows a step.
    constexpr int kBand = 32;
    Canvas canvas(kWidth, kHeight, 1);
    for (Steps s = fillInBands(canvas, rect(0.0f, 0.0f, kWidth, kHeight), feltAt, kBand);
         s.step();) {
        co_yield kPause;
    }
    Image image = canvas.unresolved();
    for (Steps s = resolveInBands(canvas, image, kBand * 4); s.step();) {
        co_yield kPause;
    }
    co_return image;
}

Image drawFelt() {
    return drawFeltInSteps().finish();
}

} // namespace platform::art
