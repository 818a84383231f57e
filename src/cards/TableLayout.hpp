#pragma once

#include "engine/Camera.hpp"
#include "engine/Math.hpp"

#include <array>
#include <optional>

namespace zarvo {

// The x positions both tables lay their cards out at, from the table's width.

// A row's five slots: 1/10, 3/10, 5/10, 7/10 and 9/10 of the width.
inline std::array<float, 5> rowSlots(float totalWidth) {
    std::array<float, 5> slots{};
    slots[0] = totalWidth / 12 + totalWidth / 60;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        slots[i] = slots[i - 1] + totalWidth / 5;
    }
    return slots;
}

// The centre: left side stack, left pile, right pile, right side stack, a fifth of the width
// apart from 11/60 of it.
inline std::array<float, 4> centreSlots(float totalWidth) {
    std::array<float, 4> slots{};
    slots[0] = totalWidth * 11 / 60;
    for (std::size_t i = 1; i < slots.size(); ++i) {
        slots[i] = slots[i - 1] + (totalWidth / 6 + totalWidth / 30);
    }
    return slots;
}

// A table of cards on a screen wider than a phone's: each row along its edge of the screen with
// its draw stack beside it in the same line, the piles with their side stacks in the band
// between, the cards as large as the height (or the width) allows.

// The view the table lies in, in world units.
struct ViewRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct WideTableInput {
    ViewRect view;
    // The banner's height at the bottom of the view, world units.
    float bannerHeight = 0.0f;
    // A card's width on the portrait table (a sixth of the frame's width): the wide table is
    // only worth having with larger cards.
    float portraitCardWidth = 0.0f;
    // A card's height per width.
    float cardShape = 1.4f;
    // How far a stack's thickness shows under it, world units.
    float stackEdgeDrop = 0.0f;
    // Whether each row's stack lies at its right end (as the screen shows it).
    bool nearStackRight = false;
    bool farStackRight = true;
};

// One row's places: the five slots left to right, the line, and the draw stack.
struct RowLine {
    std::array<float, 5> x{};
    float y = 0.0f;
    platform::Vec3 stack{0.0f};
};

struct WideTable {
    float cardWidth = 0.0f;
    RowLine nearRow;
    RowLine farRow;
    // Left side stack, left pile, right pile, right side stack.
    std::array<float, 4> centreX{};
    float centreY = 0.0f;
    // The felt between the near row and the centre line, and between the centre line and the far
    // row, where the seats' names and the captions go: bottom and top of each.
    float nearBandBottom = 0.0f;
    float nearBandTop = 0.0f;
    float farBandBottom = 0.0f;
    float farBandTop = 0.0f;
};

// The wide table for the view, or none when its cards would be no larger than the portrait
// table's (a view not much wider than a phone's).
std::optional<WideTable> wideTable(const WideTableInput& in);

// A card's width in whole pixels of `screen` (rounded up) as the table lays it out there, the
// scene's portrait `frame` shown whole in it: the wide table's where it has one, else a sixth of
// the frame. `cardShape` and `stackEdgeHeights` (per table height) as the table's set-up has
// them. What the faces are drawn for, before the table is dealt and whenever the screen changes.
int cardWidthOnScreen(platform::Screen screen, platform::Screen frame, float cardShape,
                      float stackEdgeHeights);

} // namespace zarvo
