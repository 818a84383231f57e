#pragma once

namespace zarvo {

// Where a row lies: its line as a fraction of the table height, and its stack's side.
struct RowLayout {
    float y;
    bool stackTop;
};

// The single-player table on portrait screens from 9:16 to 9:21. The result screen's buttons
// cover the band from about 27 % to 45 % of the height in the middle of the width; the human's
// row sits just above that band and its stack, below the leftmost slot, beside it, so that no tap
// meant for a card can land on a button. The piles take the strip above the banner, where nobody
// needs to tap, and the computer's row the top, its stack in the upper right corner.
struct SinglePlayerLayout {
    RowLayout player;
    RowLayout computer;
    float centerY;
    // The computer's pace factor. At 1/3 or more, two renewals lie far enough apart for the
    // first one's flips to finish before a reshuffle gathers the cards. At 1 a simulated person
    // reacting in 0.3 to 0.9 s wins about two matches in five.
    float computerPace;
};

inline constexpr SinglePlayerLayout kSinglePlayerLayout{
    .player = {.y = 0.53f, .stackTop = false},
    .computer = {.y = 0.75f, .stackTop = true},
    .centerY = 0.20f,
    .computerPace = 1.0f,
};

} // namespace zarvo
