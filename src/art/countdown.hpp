#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"
#include "art/raster/text.hpp"

namespace platform::art {

constexpr int kCountdownSize = 512;

// The countdown's badge for `number` (3, 2 or 1), kCountdownSize square: the numeral on a glowing
// badge coloured like a starting light.
Image drawCountdown(TextRenderer& text, int number);
// The same in short steps.
Drawing drawCountdownInSteps(TextRenderer& text, int number);

} // namespace platform::art
