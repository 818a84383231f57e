#include "platform/BoxCollider2D.hpp"

#include "platform/SceneObject.hpp"
#include "platform/SpriteRenderer.hpp"

#include <cmath>

namespace platform {

// An explicit size wins over the sprite's bounds; with neither, the size is zero.
Vec2 BoxCollider2D::effectiveSize() const {
    if (size) {
        return *size;
    }
    if (const auto* r = object().getComponent<SpriteRenderer>(); r && r->sprite) {
        const Vec3 s = r->sprite->bounds().size();
        return {s.x, s.y};
    }
    return {0.0f, 0.0f};
}

bool BoxCollider2D::hits(Vec2 worldPoint) const {
    Mat4 m = object().worldMatrix();
    // A flat object (depth scale 0, as 2D layout sets it) is still a rectangle in its plane:
    // give it a unit depth axis so that the matrix can be inverted.
    if (glm::length(Vec3(m[2])) < 1e-6f) {
        m[2] = Vec4(0.0f, 0.0f, 1.0f, 0.0f);
    }
    const Mat4 inv = glm::inverse(m);
    const Vec3 origin = Vec3(inv * Vec4(worldPoint, -1000.0f, 1.0f));
    const Vec3 dir = Vec3(inv * Vec4(0.0f, 0.0f, 1.0f, 0.0f));
    if (!std::isfinite(origin.x) || std::abs(dir.z) < 1e-6f) {
        return false;
    }
    const Vec3 p = origin + dir * (-origin.z / dir.z);
    const Vec2 half = effectiveSize() * 0.5f;
    return std::abs(p.x - offset.x) <= half.x && std::abs(p.y - offset.y) <= half.y;
}

} // namespace platform
