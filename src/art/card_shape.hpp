#pragma once

#include "art/geometry/shapes.hpp"

namespace platform::art {

constexpr int kCardWidth = 240;
constexpr int kCardHeight = 336;
constexpr float kCardRadius = 18.0f;
// Cards are small on screen, so they are drawn on a fine grid for crisp edges and text.
constexpr int kCardScale = 4;

// The card's outline, optionally shrunk by `inset` on every side.
inline Contour cardShape(float inset = 0.0f) {
    return roundedRect(inset, inset, kCardWidth - 2.0f * inset, kCardHeight - 2.0f * inset,
                       kCardRadius - inset);
}

} // namespace platform::art
