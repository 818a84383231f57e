/*
 * Loads the single-player scene before a test body runs and hands out its two seats and its set-up
 * object. Each accessor looks its object up by name again; seat 0 is the human's and seat 1 the
 * computer's. A subclass that overrides SetUp() has to call start() before using them.
 */
#pragma once

#include "single_player/Center_Place_Controller.hpp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Init_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/TableFixture.hpp"

// The real single-player scene, loaded before each test.
class TableTest : public TableFixture<zarvo::SinglePlayerTable> {
protected:
    explicit TableTest(platform::headless::HeadlessOptions options = tableOptions())
        : TableFixture(options, zarvo::kSinglePlayer) {}

    void SetUp() override { start(); }

    zarvo::Player_Place_Controller& player() {
        return find<zarvo::Player_Place_Controller>(zarvo::objects::kSinglePlayerSeats[0].row);
    }
    zarvo::Player_Place_Controller& computer() {
        return find<zarvo::Player_Place_Controller>(zarvo::objects::kSinglePlayerSeats[1].row);
    }
    zarvo::Init_Controller& init() { return find<zarvo::Init_Controller>(zarvo::objects::kSetUp); }
};
