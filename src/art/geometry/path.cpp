/*
 * Gathers closed contours into paths, maps and orients them, and flattens curves into points. A
 * builder extends its contour from the last point added, so the order of calls is the order along
 * the outline. The sign of a contour's area tells its winding, which decides what asUnion
 * reverses.
 */
#include "art/geometry/path.hpp"

#include <algorithm>

namespace platform::art {

namespace {

constexpr int kCurveSteps = 48;

} // namespace

Path& Path::add(Contour contour) {
    contours.push_back(std::move(contour));
    return *this;
}

Path& Path::add(const Path& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

// A map that mirrors, such as a scale with one negative factor, also reverses the winding of its
// contours.
Path Path::transformed(const Affine& map) const {
    Path out;
    for (const Contour& contour : contours) {
        Contour mapped;
        mapped.reserve(contour.size());
        for (Vec2 p : contour) {
            mapped.push_back(map.apply(p));
        }
        out.add(std::move(mapped));
    }
    return out;
}

// Holes wound the other way are turned too, so a ring would become a full disc.
Path Path::asUnion() const {
    Path out = *this;
    for (Contour& contour : out.contours) {
        if (signedArea(contour) < 0.0f) {
            std::reverse(contour.begin(), contour.end());
        }
    }
    return out;
}

// Shoelace sum: a 2 by 3 rectangle from rect() adds 0 + 6 + 6 + 0 and halves to 6, and the same
// points reversed give -6. An empty contour gives 0.
float signedArea(const Contour& contour) {
    float area = 0.0f;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i];
        const Vec2 b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

ContourBuilder& ContourBuilder::lineTo(Vec2 p) {
    points_.push_back(p);
    return *this;
}

ContourBuilder& ContourBuilder::quadTo(Vec2 control, Vec2 end) {
    const Vec2 start = points_.back();
    // Begins at 1 because the start point is already in the contour; the last step has t = 1, the
    // curve's end.
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        points_.push_back(lerp(lerp(start, control, t), lerp(control, end, t), t));
    }
    return *this;
}

ContourBuilder& ContourBuilder::cubicTo(Vec2 c1, Vec2 c2, Vec2 end) {
    const Vec2 start = points_.back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = static_cast<float>(i) / kCurveSteps;
        const float u = 1.0f - t;
        points_.push_back(start * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) +
                          end * (t * t * t));
    }
    return *this;
}

} // namespace platform::art
