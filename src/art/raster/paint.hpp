#pragma once

#include "art/geometry/vec2.hpp"
#include "art/raster/color.hpp"

#include <functional>
#include <vector>

namespace platform::art {

// Colour as a function of position in output pixels.
using Paint = std::function<Color(Vec2)>;

struct ColorStop {
    float at;
    Color color;
};

Paint solid(Color color);
// Gradient along the line from `from` to `to`.
Paint linearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint verticalGradient(float top, float bottom, Color topColor, Color bottomColor);
// Gradient from `centre` (at 0) out to `radius` (at 1); `squash` stretches it vertically.
Paint radialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops, float squash = 1.0f);

Color sampleStops(const std::vector<ColorStop>& stops, float t);

} // namespace platform::art
