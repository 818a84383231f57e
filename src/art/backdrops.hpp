#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"

namespace platform::art {

constexpr int kFeltWidth = 540;
constexpr int kFeltHeight = 960;
constexpr int kBackdropWidth = 540;

// The green felt the cards are dealt on.
Image drawFelt();
Drawing drawFeltInSteps();

// The menu's backdrop, kBackdropWidth wide and `height` tall: teal, lit from above, a faint pattern
// of suits.
Image drawMenuBackground(int height);
Drawing drawMenuBackgroundInSteps(int height);

} // namespace platform::art
