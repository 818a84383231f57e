#pragma once

#include <array>

namespace zarvo {

// The rules in the words of the README's "How to play", one line each, with the pictures that
// go beside them: card faces by value (0: the card back), at most two per line.
struct RuleLine {
    const char* text;
    std::array<int, 2> cards;
};

inline constexpr std::array<RuleLine, 6> kHowToPlay{{
    {"Tap a card one higher or lower than a pile", {7, 8}},
    {"Aces and twos are neighbours too", {14, 2}},
    {"Tap your stack to fill an empty slot", {0, -1}},
    {"Nobody can move? The piles get new cards", {5, -1}},
    {"Empty your row and your stack first to win", {-1, -1}},
    {"No turns: both sides play at once", {-1, -1}},
}};

} // namespace zarvo
