#pragma once

#include "engine/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// Every scene lays its pictures and panels out in a portrait frame: screens from 9:16 to 9:21
// are their own frame. On any other shape (a tablet, a landscape window, an unusually tall
// phone) the frame is the largest picture of the nearest allowed shape that fits, centred; the
// camera's view is the whole window round it, which the scenes fill with felt or backdrop and
// a table of cards may use.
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

// Whether two frames have one shape, but for the rounding of their pixels.
inline bool sameShape(Screen a, Screen b) {
    const float x = static_cast<float>(a.width) * static_cast<float>(b.height);
    const float y = static_cast<float>(b.width) * static_cast<float>(a.height);
    return std::abs(x - y) <= 0.001f * std::max(x, y);
}

// How much larger than the frame's the view's height is, for a frame of `frame`'s shape shown
// whole in `window`: 1 when the window is as tall as the frame's shape or wider.
inline float viewScaleFor(Screen frame, Screen window) {
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) {
        return 1.0f;
    }
    const float frameAspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    const float windowAspect = static_cast<float>(window.width) / static_cast<float>(window.height);
    return frameAspect > windowAspect ? frameAspect / windowAspect : 1.0f;
}

} // namespace platform
