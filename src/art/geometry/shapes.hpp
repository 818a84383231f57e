#pragma once

#include "art/geometry/path.hpp"

namespace platform::art {

Contour circle(Vec2 centre, float radius);
Contour ellipse(Vec2 centre, float rx, float ry);
Contour rect(float x, float y, float w, float h);
Contour roundedRect(float x, float y, float w, float h, float radius);
Contour polygon(std::initializer_list<Vec2> points);
Contour regularStar(Vec2 centre, float outer, float inner, int points, float rotation = 0.0f);

// A thick line with round ends.
Contour capsule(Vec2 a, Vec2 b, float thickness);
// A thick circular arc from angle `from` to `to` (radians, clockwise on screen) with round ends.
Path arcStroke(Vec2 centre, float radius, float from, float to, float thickness);
// The band between two concentric rounded rectangles: `outer` shrunk by `width`.
Path roundedRing(float x, float y, float w, float h, float radius, float width);
// The band between two concentric circles.
Path ring(Vec2 centre, float radius, float width);

} // namespace platform::art
