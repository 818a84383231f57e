#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

// A seed must replay the same deal everywhere: pin the draws so a change of generator or of the
// bounded draw is caught.
TEST(Random, FixedSeedGivesPinnedSequence) {
    Random r(42);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(r.range(0, 52));
    }
    const std::vector<int> pinned{18, 47, 32, 30, 30, 11, 48, 20, 18, 33};
    EXPECT_EQ(draws, pinned);
}

TEST(Random, StaysInHalfOpenRange) {
    Random r(7);
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        sawMin = sawMin || v == 2;
        sawMax = sawMax || v == 4;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, EmptyRangeGivesMin) {
    Random r(1);
    EXPECT_EQ(r.range(3, 3), 3);
    EXPECT_EQ(r.range(5, 2), 5);
}
