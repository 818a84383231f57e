#pragma once

#include "cards/GameNames.hpp"

#include <array>
#include <string_view>

namespace zarvo {

// How hard the computer plays: its pace factor (the row's animSpeed) and, for the gentle
// levels, the chance per attempt to look past a card that fits, as a person sometimes does.
struct OpponentLevel {
    std::string_view name;
    float pace;
    int overlookPerMille;
};

// Level numbers run 1 (gentlest) to 5; Normal is the computer as it always played. The pace
// stays at 1/3 or more: below that a reshuffle can catch a renewal's flip half way.
inline constexpr std::array<OpponentLevel, 5> kOpponentLevels{{
    {"Relaxed", 1.8f, 100},
    {"Easy", 1.4f, 50},
    {"Normal", 1.0f, 0},
    {"Quick", 0.7f, 0},
    {"Expert", 0.4f, 0},
}};
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = static_cast<int>(kOpponentLevels.size());
inline constexpr int kNormalLevel = 3;

// The level kept under keys::kLevel; absent (0) or out of range reads as Normal.
constexpr int levelFromSetting(int stored) {
    return stored >= kFirstLevel && stored <= kLastLevel ? stored : kNormalLevel;
}

constexpr const OpponentLevel& opponentLevel(int level) {
    return kOpponentLevels[static_cast<std::size_t>(levelFromSetting(level) - kFirstLevel)];
}

} // namespace zarvo
