#pragma once

#include <array>

namespace zarvo::sim {

// What a report calls each table's seats, the near seat first.
using SideNames = std::array<const char*, 2>;
inline constexpr SideNames kSingleSides{"player", "computer"};
inline constexpr SideNames kTwoSides{"player1", "player2"};

} // namespace zarvo::sim
