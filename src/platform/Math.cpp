/*
 * Converts between Euler angles in degrees and quaternions, and finds the shorter way round
 * between two angles.
 */
#include "platform/Math.hpp"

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
    // Rounding can push sx just past 1, where asin would give NaN.
    const float x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of x, the y and z turns share one axis, so z stays 0 and y carries both.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vec3{x, y, z});
}

float shortestDelta(float from, float to) {
    // fmod keeps the sign: 350 to 10 gives -340, then 20. Results lie above -180 and up to 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    } else if (d <= -180.0f) {
        d += 360.0f;
    }
    return d;
}

} // namespace platform
