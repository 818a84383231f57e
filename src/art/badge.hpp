#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"

namespace platform::art {

struct BadgeStyle {
    Color light;
    Color deep;
};

// A glossy round badge with a soft shadow that stays inside `radius * 1.12` of `centre`.
// Returns the badge's own coverage so icons can be clipped to it.
Mask drawBadge(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style);
// The same badge in short steps.
Steps drawBadgeInSteps(Canvas& canvas, Vec2 centre, float radius, BadgeStyle style);

// Paints a light icon onto a badge with a small dark shadow under it for depth.
void paintIcon(Canvas& canvas, const Mask& icon, float size);

} // namespace platform::art
