#pragma once

#include <array>

namespace zarvo {

// The rules in the words of the README's "How to play", one line each, with the pictures that
// go beside them (the game's own, by path), at most two per line.
struct RuleLine {
    const char* text;
    std::array<const char*, 2> pictures;
};

inline constexpr std::array<RuleLine, 6> kHowToPlay{{
    {"Tap a card one higher or lower than a pile",
     {"images/cards/card_07_c.png", "images/cards/card_08_c.png"}},
    {"Aces and twos are neighbours too",
     {"images/cards/card_14_c.png", "images/cards/card_02_c.png"}},
    {"Tap your stack to fill an empty slot", {"images/cards/back.png", nullptr}},
    {"Nobody can move? The piles get new cards",
     {"images/cards/card_05_c.png", "images/cards/back.png"}},
    {"Empty your row and your stack first to win", {"images/win_icon.png", nullptr}},
    {"No turns: both sides play at once", {"images/cards/back.png", "images/cards/back.png"}},
}};

} // namespace zarvo
