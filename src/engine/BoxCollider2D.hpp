#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <optional>

namespace platform {

// The tap area of an object: a rectangle in the object's own plane. Its size comes from the
// object's sprite unless set.
class BoxCollider2D : public Component {
public:
    bool enabled = true;
    std::optional<Vec2> size;
    Vec2 offset{0.0f};

    Vec2 effectiveSize() const;
    // Whether a point of the screen plane hits the rectangle, through the object's full 3D
    // transform (a card standing edge-on cannot be hit).
    bool hits(Vec2 worldPoint) const;
};

} // namespace platform
