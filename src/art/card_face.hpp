#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"
#include "art/raster/text.hpp"
#include "art/suits.hpp"

namespace platform::art {

// Two colours as printed decks have them, or four: clubs green and diamonds blue, for players
// who tell the suits apart by colour.
enum class SuitColours { Two, Four };

// The widths a face is drawn at: its own 240 × 336, and larger for a screen that shows cards
// larger, up to twice as large. Each is the same drawing on the same fine grid, filtered down by
// fewer cells a pixel, so a larger face costs about what the reference does to draw.
constexpr int kCardFaceWidths[] = {240, 320, 480};
// The narrowest of them at least `shownPx` wide, the widest for a wider card.
int cardFaceWidthFor(int shownPx);

// One card face, 240 × 336 (or `width` of kCardFaceWidths wide, in proportion), double-ended: it
// reads the same turned half round, so both seats of a table see it upright.
Image drawCardFace(TextRenderer& text, int value, Suit suit, SuitColours colours,
                   int width = kCardFaceWidths[0]);
// The same in short steps.
Drawing drawCardFaceInSteps(TextRenderer& text, int value, Suit suit, SuitColours colours,
                            int width = kCardFaceWidths[0]);

} // namespace platform::art
