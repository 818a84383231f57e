#pragma once

namespace zarvo {

// Where the two-player table puts things, as fractions of the table height: player one at the
// bottom with the stack below the leftmost slot, player two at the top with the stack above the
// rightmost slot, the piles between them. On portrait screens from 9:16 to 9:21 player one's
// stack stays above the banner and player two's stack below the top edge.
struct TwoPlayerLayout {
    float playerOneY;
    float playerTwoY;
    float centerY;
};

inline constexpr TwoPlayerLayout kTwoPlayerLayout{
    .playerOneY = 0.31f, .playerTwoY = 0.76f, .centerY = 0.535f};

// The result screen names the winner.
inline constexpr const char* kPlayerOneWins = "Player 1 wins!";
inline constexpr const char* kPlayerTwoWins = "Player 2 wins!";

} // namespace zarvo
