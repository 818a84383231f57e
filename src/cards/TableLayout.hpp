#pragma once

#include <array>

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

} // namespace zarvo
