#pragma once

#include "engine/Math.hpp"

#include <cstdint>
#include <string>

namespace platform {

// A picture as the game sees it: a texture region with a size in pixels, drawn at
// pixelsPerUnit pixels per world unit (of its own size) around its pivot.
struct Sprite {
    std::string name;
    int widthPx = 0;
    int heightPx = 0;
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    // The backend's texture for this picture; 0 in the headless backend.
    std::uintptr_t texture = 0;
    // A picture drawn larger than its own size (a card face on a screen that shows cards
    // larger) keeps its own size's bounds: its own size in pixels, 0 × 0 while it is drawn at it.
    int ownWidthPx = 0;
    int ownHeightPx = 0;
    // Counts the times the picture was swapped for another of it (drawn again larger, in the
    // same bounds), so that what was drawn from the old one is told from the new.
    std::uint64_t version = 0;

    // The sprite's own bounds in world units, unscaled, around the object's origin.
    Bounds bounds() const {
        const int w = ownWidthPx > 0 ? ownWidthPx : widthPx;
        const int h = ownHeightPx > 0 ? ownHeightPx : heightPx;
        const Vec3 size{w / pixelsPerUnit, h / pixelsPerUnit, 0.0f};
        const Vec3 min{-pivot.x * size.x, -pivot.y * size.y, 0.0f};
        return Bounds{min, min + size};
    }
};

} // namespace platform
