/*
 * Builds outlines as loops of points, cutting curves into straight segments by their radius. The
 * simple shapes list their points clockwise on screen, and the composite ones depend on that
 * winding. Rings reverse their inner contour so that a non-zero fill leaves a hole, while
 * arcStroke turns its overlapping parts the same way so that they merge.
 */
#include "art/geometry/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

// Enough segments that the chord error stays far below a pixel even when supersampled.
int segmentsFor(float radius) {
    // Radius 100 gives 160 segments; the clamp takes over below radius 15 and above 450.
    const int n = static_cast<int>(std::ceil(radius * 1.6f));
    return std::clamp(n, 24, 720);
}

// Takes the arc's share of a full circle's segments and adds both end points, so arcs can be
// chained and the contour joins them with straight lines. A quarter turn at radius 18 has 29 *
// 0.25 = 7 steps, so 8 points.
void appendArc(Contour& out, Vec2 centre, float radius, float from, float to) {
    const int steps =
        std::max(2, static_cast<int>(segmentsFor(radius) * std::abs(to - from) / (2.0f * kPi)));
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / steps;
        out.push_back(centre + polar(radius, t));
    }
}

} // namespace

Contour circle(Vec2 centre, float radius) {
    return ellipse(centre, radius, radius);
}

Contour ellipse(Vec2 centre, float rx, float ry) {
    const int n = segmentsFor(std::max(rx, ry));
    Contour out;
    out.reserve(n);
    // Stops before the full turn, because the contour closes itself and a last point there would
    // repeat the first.
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / n;
        out.push_back({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)});
    }
    return out;
}

Contour rect(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Contour roundedRect(float x, float y, float w, float h, float radius) {
    // Opposite corners can't overlap: a 100 by 20 rectangle asked for radius 18 gets 10. A radius
    // of zero or less gives square corners.
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.0f) {
        return rect(x, y, w, h);
    }
    Contour out;
    // Corners go top right, bottom right, bottom left, top left; the straight sides are the joins
    // between one arc's end and the next one's start.
    appendArc(out, {x + w - r, y + r}, r, -kPi * 0.5f, 0.0f);
    appendArc(out, {x + w - r, y + h - r}, r, 0.0f, kPi * 0.5f);
    appendArc(out, {x + r, y + h - r}, r, kPi * 0.5f, kPi);
    appendArc(out, {x + r, y + r}, r, kPi, kPi * 1.5f);
    return out;
}

Contour polygon(std::initializer_list<Vec2> points) {
    return Contour(points);
}

Contour regularStar(Vec2 centre, float outer, float inner, int points, float rotation) {
    Contour out;
    for (int i = 0; i < points * 2; ++i) {
        // The first point is straight up when rotation is 0. Outer and inner points alternate at
        // equal angles, 36 degrees apart for a five-pointed star.
        const float angle = rotation - kPi * 0.5f + kPi * static_cast<float>(i) / points;
        out.push_back(centre + polar(i % 2 == 0 ? outer : inner, angle));
    }
    return out;
}

Contour capsule(Vec2 a, Vec2 b, float thickness) {
    const float r = thickness * 0.5f;
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    Contour out;
    // Half a circle round each end, with the long sides as the joins between them. When a and b
    // coincide the angle is 0 and the two halves make a full circle.
    appendArc(out, b, r, angle - kPi * 0.5f, angle + kPi * 0.5f);
    appendArc(out, a, r, angle + kPi * 0.5f, angle + kPi * 1.5f);
    return out;
}

Path arcStroke(Vec2 centre, float radius, float from, float to, float thickness) {
    const float half = thickness * 0.5f;
    Contour band;
    appendArc(band, centre, radius + half, from, to);
    Contour inner;
    appendArc(inner, centre, radius - half, from, to);
    // The inner arc is walked backwards so that outer and inner edges form one closed outline.
    band.insert(band.end(), inner.rbegin(), inner.rend());
    Path out(band);
    out.add(circle(centre + polar(radius, from), half));
    out.add(circle(centre + polar(radius, to), half));
    return out.asUnion();
}

Path roundedRing(float x, float y, float w, float h, float radius, float width) {
    Path out(roundedRect(x, y, w, h, radius));
    // Taking the width off the radius as well keeps the band equally thick round the corners.
    Contour inner = roundedRect(x + width, y + width, w - 2.0f * width, h - 2.0f * width,
                                std::max(0.0f, radius - width));
    std::reverse(inner.begin(), inner.end());
    out.add(std::move(inner));
    return out;
}

// `radius` is the outer edge: radius 168 and width 4 cover 164 to 168.
Path ring(Vec2 centre, float radius, float width) {
    Path out(circle(centre, radius));
    Contour inner = circle(centre, radius - width);
    std::reverse(inner.begin(), inner.end());
    out.add(std::move(inner));
    return out;
}

} // namespace platform::art
