/*
 * Carries straight RGBA colours and builds, rescales and blends them in constexpr functions, none
 * of which clamps its result.
 */
#pragma once

#include <cstdint>

namespace platform::art {

// Straight (not premultiplied) colour with components in 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    // Takes red from the top byte of the low 24 bits: 0xFF8000 gives r = 1, g = 128/255 (about
    // 0.502) and b = 0.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales brightness; values above 1 lighten.
    constexpr Color shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};

// Alpha is blended like the other channels, and a t outside 0..1 extrapolates.
constexpr Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

namespace colors {
constexpr Color white = Color::hex(0xFFFFFF);
constexpr Color black = Color::hex(0x000000);
} // namespace colors

} // namespace platform::art
