#pragma once

// The engine's vocabulary types: glm vectors and quaternions, colours as RGBA in 0..1.
#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Euler angles in degrees, applied about z, then x, then y (the usual order of 2D engines).
Quat quatFromEuler(Vec3 degrees);
Vec3 eulerFromQuat(Quat q);

// The signed angle in (-180, 180] that turns `from` into `to` the shorter way round.
float shortestDelta(float from, float to);

// Where the view ray (along z) through a world point meets the plane of an object with this
// world matrix, in the object's own x and y units. Empty when the object stands edge-on to the
// view. Works for flat objects too (depth scale 0, as 2D layout sets it).
std::optional<Vec2> viewRayOnPlane(const Mat4& world, Vec2 worldPoint);

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

} // namespace platform
