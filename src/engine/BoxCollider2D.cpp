/*
 * Tests a tap by taking the screen point into the object's plane and comparing it with half the
 * effective size around the offset.
 */
#include "engine/BoxCollider2D.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <cmath>

namespace platform {

Vec2 BoxCollider2D::effectiveSize() const {
    if (size) {
        return *size;
    }
    if (const auto* r = object().getComponent<SpriteRenderer>(); r && r->sprite) {
        const Vec3 s = r->sprite->bounds().size();
        return {s.x, s.y};
    }
    // Without a set size or a sprite the area is a single point.
    return {0.0f, 0.0f};
}

bool BoxCollider2D::hits(Vec2 worldPoint) const {
    const auto p = viewRayOnPlane(object().worldMatrix(), worldPoint);
    if (!p) {
        return false;
    }
    const Vec2 half = effectiveSize() * 0.5f;
    return std::abs(p->x - offset.x) <= half.x && std::abs(p->y - offset.y) <= half.y;
}

} // namespace platform
