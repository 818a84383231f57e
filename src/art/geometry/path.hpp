#pragma once

#include "art/geometry/vec2.hpp"

#include <vector>

namespace platform::art {

// A closed polyline; the last point joins back to the first.
using Contour = std::vector<Vec2>;

// A set of closed contours that are filled together.
struct Path {
    std::vector<Contour> contours;

    Path() = default;
    Path(Contour contour) { contours.push_back(std::move(contour)); }

    Path& add(Contour contour);
    Path& add(const Path& other);
    Path transformed(const Affine& map) const;
    // Makes every contour wind the same way, so a non-zero fill draws their union.
    Path asUnion() const;
};

float signedArea(const Contour& contour);

// Builds a contour from straight and curved segments; curves are flattened finely enough for
// supersampled drawing.
class ContourBuilder {
public:
    explicit ContourBuilder(Vec2 start) { points_.push_back(start); }

    ContourBuilder& lineTo(Vec2 p);
    ContourBuilder& quadTo(Vec2 control, Vec2 end);
    ContourBuilder& cubicTo(Vec2 c1, Vec2 c2, Vec2 end);
    Contour close() const { return points_; }

private:
    Contour points_;
};

} // namespace platform::art
