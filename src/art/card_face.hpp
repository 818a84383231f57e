#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"
#include "art/raster/text.hpp"
#include "art/suits.hpp"

namespace platform::art {

// Two colours as printed decks have them, or four: clubs green and diamonds blue, for players
// who tell the suits apart by colour.
enum class SuitColours { Two, Four };

// One card face, 240 × 336, double-ended: it reads the same turned half round, so both seats of
// a table see it upright.
Image drawCardFace(TextRenderer& text, int value, Suit suit, SuitColours colours);
// The same in short steps.
Drawing drawCardFaceInSteps(TextRenderer& text, int value, Suit suit, SuitColours colours);

} // namespace platform::art
