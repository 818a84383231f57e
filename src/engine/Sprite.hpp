#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <string>

namespace platform {

// A picture as the game sees it: a texture region with a size in pixels, drawn at
// pixelsPerUnit pixels per world unit around its pivot.
struct Sprite {
    std::string name;
    int widthPx = 0;
    int heightPx = 0;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    // The backend's texture for this picture; 0 in the headless backend.
    std::uintptr_t texture = 0;

    // The sprite's own bounds in world units, unscaled, around the object's origin.
    Bounds bounds() const {
        const Vec3 size{widthPx / pixelsPerUnit, heightPx / pixelsPerUnit, 0.0f};
        const Vec3 min{-pivot.x * size.x, -pivot.y * size.y, 0.0f};
        return Bounds{min, min + size};
    }
};

} // namespace platform
