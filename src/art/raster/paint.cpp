/*
 * Builds colour functions of position. Each gradient reduces a point to a number t, limits it to
 * at most 1 and looks it up in its stops through sampleStops; the returned function holds its own
 * copy of the stops.
 */
#include "art/raster/paint.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

// Needs at least one stop, in ascending order of `at`. Positions beyond the ends take the end
// colours.
Color sampleStops(const std::vector<ColorStop>& stops, float t) {
    if (t <= stops.front().at) {
        return stops.front().color;
    }
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const ColorStop& lo = stops[i - 1];
            const ColorStop& hi = stops[i];
            const float span = hi.at - lo.at;
            // Smoothstep between stops hides the kinks a plain lerp leaves in gradients.
            float u = span > 0.0f ? (t - lo.at) / span : 1.0f;
            // A quarter of the way between two stops gives 0.0625 * 2.5 = 0.156.
            u = u * u * (3.0f - 2.0f * u);
            return mix(lo.color, hi.color, u);
        }
    }
    return stops.back().color;
}

Paint solid(Color color) {
    return [color](Vec2) { return color; };
}

// Projects the point onto the axis, so `from` and `to` must differ. From (0, 0) to (0, 10), the
// point (3, 5) gives 50 / 100 = 0.5.
Paint linearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    const Vec2 axis = to - from;
    const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
    return [=](Vec2 p) {
        const Vec2 rel = p - from;
        const float t = (rel.x * axis.x + rel.y * axis.y) / lengthSquared;
        return sampleStops(stops, std::clamp(t, 0.0f, 1.0f));
    };
}

Paint verticalGradient(float top, float bottom, Color topColor, Color bottomColor) {
    return linearGradient({0.0f, top}, {0.0f, bottom}, {{0.0f, topColor}, {1.0f, bottomColor}});
}

Paint radialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops, float squash) {
    return [=](Vec2 p) {
        const Vec2 rel = p - centre;
        // With a squash of 2, a point 10 below the centre counts as only 5 away.
        const float t = std::sqrt(rel.x * rel.x + rel.y * rel.y / (squash * squash)) / radius;
        return sampleStops(stops, std::min(t, 1.0f));
    };
}

} // namespace platform::art
