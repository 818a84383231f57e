#pragma once

#include "art/geometry/path.hpp"
#include "art/raster/color.hpp"

namespace platform::art {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

constexpr Suit kAllSuits[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

constexpr bool isRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}
// The letter used in file names: c, d, h, s.
char suitLetter(Suit suit);

// The suit symbol, `height` tall, centred on `centre` (upright).
Path suitPath(Suit suit, Vec2 centre, float height);

} // namespace platform::art
