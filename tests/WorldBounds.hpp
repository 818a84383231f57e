#pragma once

#include "engine/Canvas.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>

// A canvas element's rectangle in the world, whichever way it is turned: what the layout tests
// hold against the screen, the banner and each other.
inline platform::Bounds rectBounds(const platform::SceneObject& o) {
    const platform::Vec2 half = o.getComponent<platform::RectTransform>()->size * 0.5f;
    platform::Bounds b{platform::Vec3{1e9f}, platform::Vec3{-1e9f}};
    for (const platform::Vec2 c :
         {half, -half, platform::Vec2{half.x, -half.y}, platform::Vec2{-half.x, half.y}}) {
        const platform::Vec3 w = platform::Vec3(o.worldMatrix() * platform::Vec4(c, 0.0f, 1.0f));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

// A canvas element's rectangle, or else a sprite's bounds, in the world.
inline platform::Bounds objectBounds(const platform::SceneObject& o) {
    return o.getComponent<platform::RectTransform>() ? rectBounds(o)
                                                     : platform::rendererOf(o).bounds();
}

// Whether `inner` lies within `outer`, but for a hair of rounding (a thousandth of its height).
inline bool liesWithin(const platform::Bounds& inner, const platform::Bounds& outer) {
    const float slack = 1e-3f * outer.size().y;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

// A rectangle as a failure message shows it.
inline std::string boundsText(const platform::Bounds& b) {
    return "(" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ")-(" +
           std::to_string(b.max.x) + ", " + std::to_string(b.max.y) + ")";
}
