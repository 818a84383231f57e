#pragma once

#include "engine/Camera.hpp"

namespace platform {

// The table is a portrait picture: its laid-out places fit screens from 9:16 to 9:21. On any
// other shape (a tablet, a landscape window, an unusually tall phone) the game lays out for
// the largest picture of the nearest allowed shape that fits, and the backend centres it with
// felt round it.
inline constexpr float kWidestPortrait = 9.0f / 16.0f;
inline constexpr float kNarrowestPortrait = 9.0f / 21.0f;

inline Screen portraitPicture(Screen window) {
    if (window.width <= 0 || window.height <= 0) {
        return window;
    }
    const float aspect = static_cast<float>(window.width) / static_cast<float>(window.height);
    // A hair of slack, so a 1080x1920 or 1080x2520 screen keeps its own size to the pixel.
    if (aspect > kWidestPortrait * 1.001f) {
        window.width = static_cast<int>(static_cast<float>(window.height) * kWidestPortrait + 0.5f);
    } else if (aspect < kNarrowestPortrait * 0.999f) {
        window.height =
            static_cast<int>(static_cast<float>(window.width) / kNarrowestPortrait + 0.5f);
    }
    return window;
}

} // namespace platform
