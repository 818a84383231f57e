/*
 * Supplies the small vector and affine arithmetic that outlines are built with. Angles are in
 * radians, and since y grows downwards in the pictures, a growing angle turns clockwise on screen.
 * Maps are combined with then(), read left to right in the order they take effect.
 */
#pragma once

#include <cmath>

namespace platform::art {

constexpr float kPi = 3.14159265358979f;

inline float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return {a.x * s, a.y * s};
}
inline float length(Vec2 a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
// t is not clamped, so values outside 0 to 1 run past the ends.
inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec2 polar(float radius, float angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    // The defaults are the identity map.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine translate(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static Affine scale(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
    // A quarter turn sends (1, 0) to (0, 1), the same sense as polar().
    static Affine rotate(float angle) {
        const float cs = std::cos(angle);
        const float sn = std::sin(angle);
        return {cs, sn, -sn, cs, 0.0f, 0.0f};
    }
    static Affine rotateAbout(Vec2 pivot, float angle) {
        return translate(pivot * -1.0f).then(rotate(angle)).then(translate(pivot));
    }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map followed by `next`.
    Affine then(const Affine& next) const {
        // Order matters: a translation by 10 followed by a scale of 2 moves the origin to 20, the
        // other way round to 10.
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                next.a * tx + next.c * ty + next.tx,
                next.b * tx + next.d * ty + next.ty};
    }
};

} // namespace platform::art
