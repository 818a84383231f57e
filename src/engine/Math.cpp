#include "engine/Math.hpp"

#include <cmath>

namespace platform {

Quat quatFromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3{1, 0, 0});
    const Quat qy = glm::angleAxis(r.y, Vec3{0, 1, 0});
    const Quat qz = glm::angleAxis(r.z, Vec3{0, 0, 1});
    return qy * qx * qz;
}

Vec3 eulerFromQuat(Quat q) {
    // Inverse of quatFromEuler: R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; row 1 of column 2 is -sin(x).
    const float sx = -m[2][1];
    const float x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vec3{x, y, z});
}

std::optional<Vec2> viewRayOnPlane(const Mat4& world, Vec2 worldPoint) {
    // Solve origin + a * xAxis + b * yAxis = point in screen x and y; depth does not matter to an
    // orthographic view.
    const Vec2 x{world[0].x, world[0].y};
    const Vec2 y{world[1].x, world[1].y};
    const Vec2 d = worldPoint - Vec2{world[3].x, world[3].y};
    const float det = x.x * y.y - x.y * y.x;
    // Edge-on (or collapsed): the axes' screen footprint is next to nothing against their length.
    const float extent = glm::length(Vec3(world[0])) * glm::length(Vec3(world[1]));
    if (!(std::abs(det) > 1e-5f * extent)) {
        return std::nullopt;
    }
    return Vec2{(d.x * y.y - d.y * y.x) / det, (x.x * d.y - x.y * d.x) / det};
}

float shortestDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

} // namespace platform
