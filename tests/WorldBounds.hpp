#pragma once

#include "engine/Canvas.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"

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
