// The recorded matches under tests/fixtures/replays play back the same, and a deliberately
// changed rule makes each of them fail. When the game's behaviour changes on purpose, record
// them again with tools/record-fixtures.
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "headless/HeadlessGame.hpp"
#include "replay/ReplayDriver.hpp"
#include "replay/ReplayFile.hpp"
#include "scenes/Scenes.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace {

using zarvo::replay::ReplayDriver;

// The computer plays at another pace.
void fasterComputer(platform::Scene& scene) {
    scene.find(zarvo::objects::kSinglePlayerSeats[1].row)
        ->getComponent<zarvo::Player_Place_Controller>()
        ->animSpeed *= 0.8f;
}

// Player two's drawn cards turn the other way and wait before they can be played.
void playerTwoWaitsForDrawnCards(platform::Scene& scene) {
    scene.find(zarvo::objects::kTwoPlayerSeats[1].row)
        ->getComponent<zarvo::MultiPlayerPlayerPlaceController>()
        ->isPlayer = false;
}

struct Fixture {
    const char* file;
    void (*changeRule)(platform::Scene&);
};

const Fixture kFixtures[] = {
    {"single-player-won.replay", fasterComputer},
    {"single-player-lost.replay", fasterComputer},
    {"single-player-reshuffle.replay", fasterComputer},
    {"two-player.replay", playerTwoWaitsForDrawnCards},
    {"two-player-reshuffle.replay", playerTwoWaitsForDrawnCards},
};

// Replays a fixture, with `change` applied to the start scene before the first frame.
std::optional<std::string> replay(const Fixture& f,
                                  const std::function<void(platform::Scene&)>& change = {}) {
    const auto recording =
        zarvo::replay::readRecording(std::filesystem::path(ZARVO_REPLAY_FIXTURES) / f.file);
    platform::headless::HeadlessGame game(
        zarvo::replay::headlessOptionsFor(recording, ZARVO_ASSET_DIR));
    zarvo::registerScenes(game.engine());
    ReplayDriver driver(game.engine(), recording);
    if (change) {
        change(game.scene());
    }
    driver.runToEnd();
    EXPECT_GT(driver.hashesMatched(), 0);
    return driver.mismatch();
}

TEST(FixtureReplays, EachRecordedMatchPlaysBackTheSame) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.file);
        const auto mismatch = replay(f);
        EXPECT_EQ(mismatch, std::nullopt) << "record the fixtures again (tools/record-fixtures) "
                                             "if the game's behaviour changed on purpose";
    }
}

TEST(FixtureReplays, AChangedRuleMakesEachOneFailAtASecondAndFrame) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.file);
        const auto mismatch = replay(f, f.changeRule);
        ASSERT_TRUE(mismatch.has_value());
        EXPECT_TRUE(std::regex_match(
            *mismatch, std::regex("the game went another way by second [0-9]+ \\(frame [0-9]+\\): "
                                  "state [0-9a-f]{16}, recorded [0-9a-f]{16}")))
            << *mismatch;
    }
}

} // namespace
