#pragma once

namespace zarvo::sim {

// What each table calls its rows in the scene, and its sides in a report.
struct SeatNames {
    const char* nearRow;
    const char* farRow;
    const char* nearSide;
    const char* farSide;
};
inline constexpr SeatNames kSingleSeats{"PlayerPlace", "ComputerPlace", "player", "computer"};
inline constexpr SeatNames kMultiSeats{"PlayerOnePlace", "PlayerTwoPlace", "player1", "player2"};

} // namespace zarvo::sim
