/*
 * Checks that row and centre card slots sit at fixed fractions of the given width.
 */
#include "cards/TableLayout.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TableLayoutTest, RowSlotsSitAtOddTenthsOfTheWidth) {
    const auto slots = zarvo::rowSlots(6.0f);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(slots[i], 6.0f * static_cast<float>(2 * i + 1) / 10, 1e-5f) << i;
    }
}

TEST(TableLayoutTest, CentreSlotsSitAFifthApartFromElevenSixtieths) {
    const auto slots = zarvo::centreSlots(6.0f);
    const float sixtieths[] = {11, 23, 35, 47};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // For a width of 6 the slots lie at 1.1, 2.3, 3.5 and 4.7.
        EXPECT_NEAR(slots[i], 6.0f * sixtieths[i] / 60, 1e-5f) << i;
    }
}

} // namespace
