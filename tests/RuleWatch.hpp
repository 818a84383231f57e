#pragma once

#include "headless/HeadlessGame.hpp"
#include "scenes/LoadedTable.hpp"
#include "sim/InvariantWatch.hpp"

#include <gtest/gtest.h>

// Checks the table's rules after every frame a test runs; the first broken rule fails the test,
// naming the rule, the card and the frame.
class RuleWatch {
public:
    explicit RuleWatch(platform::headless::HeadlessGame& game)
        : game_(game), table_(game.engine()), watch_(game.engine(), table_) {
        game.afterFrame = [this] {
            if (auto broken = watch_.afterFrame(); broken && !failed_) {
                failed_ = true;
                ADD_FAILURE() << "the table broke a rule at " << *broken;
            }
        };
    }

    // For tests that rig the table beyond its rules.
    void stop() { game_.afterFrame = nullptr; }

private:
    platform::headless::HeadlessGame& game_;
    zarvo::LoadedTable table_;
    zarvo::sim::InvariantWatch watch_;
    bool failed_ = false;
};
