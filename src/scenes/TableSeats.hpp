#pragma once

namespace zarvo {

// Where a row lies: its line as a fraction of the table height, and its stack's side.
struct RowSeat {
    float y;
    bool stackTop;
};

// Both match tables seat their rows alike: the near row at the bottom with its stack below the
// leftmost slot, the far row at the top with its stack above the rightmost slot, the piles in
// between. On portrait screens from 9:16 to 9:21 the near stack stays clear of the banner and
// the far stack below the top edge.
inline constexpr RowSeat kNearSeat{0.31f, false};
inline constexpr RowSeat kFarSeat{0.76f, true};
inline constexpr float kCentreY = 0.535f;

// Who sits where: the seats' names, and whether the far seat is a person across the table, to
// whom what is meant for them is turned.
struct Seating {
    const char* nearName;
    const char* farName;
    bool faceToFace;
};

inline constexpr Seating kAgainstComputer{"You", "Computer", false};
inline constexpr Seating kFaceToFace{"Player 1", "Player 2", true};

} // namespace zarvo
