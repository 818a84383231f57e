#pragma once

#include <cmath>

// How the benchmark's 60 cards move, shared by the bare SDL program and the engine version so
// that both draw exactly the same picture: a 6 x 10 grid of cards on a 540 x 960 screen, each
// sliding sideways and turning about its vertical axis without end.
namespace bench {

inline constexpr int kCards = 60;
inline constexpr int kColumns = 6;
inline constexpr float kScreenW = 540.0f;
inline constexpr float kScreenH = 960.0f;
inline constexpr float kCardW = 90.0f; // a 240 x 336 picture drawn at 0.375
inline constexpr float kCardH = 126.0f;

struct CardPose {
    float x, y;     // centre, screen pixels from the top-left
    float degreesY; // turn about the vertical axis
};

inline CardPose cardPose(int i, double seconds) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    const float phase = static_cast<float>(seconds * 3.14159265 + i);
    return {kScreenW / kColumns * (column + 0.5f) + 20.0f * std::sin(phase),
            kScreenH / 10.0f * (row + 0.5f),
            static_cast<float>(std::fmod(seconds * 180.0 + i * 6.0, 360.0))};
}

} // namespace bench
