#pragma once

namespace zarvo {

// The two-player result screen names the winner.
inline constexpr const char* kPlayerOneWins = "Player 1 wins!";
inline constexpr const char* kPlayerTwoWins = "Player 2 wins!";

} // namespace zarvo
