/*
 * Runs half a minute of a headless match and counts the clips its audio recorded: with the mute
 * setting at 1 both game scenes must give none, and with 0 the single-player scene must give at
 * least one, which shows that the silence comes from the setting and not from a match without
 * sounds.
 */
#include "RuleWatch.hpp"
#include "cards/GameNames.hpp"
#include "engine/Engine.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Half a minute of a match nobody touches: the countdown, then the computer plays on its own.
std::size_t soundsInAMatch(const char* scene, int mute) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    // Stored before the scene loads, so that it already holds at the scene's first step.
    game.engine().settings().setInt(zarvo::keys::kMute, mute);
    game.engine().sceneManager().loadNow(scene);
    game.run(30.0);
    return game.audio().played().size();
}

class MutedMatchTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MutedMatchTest, PlaysNoSound) {
    EXPECT_EQ(soundsInAMatch(GetParam(), 1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MutedMatchTest,
                         ::testing::Values(zarvo::kSinglePlayer, zarvo::kMultiPlayer),
                         [](const auto& info) { return std::string(info.param); });

TEST(MatchSound, ASinglePlayerMatchWithSoundOnIsHeard) {
    EXPECT_GT(soundsInAMatch(zarvo::kSinglePlayer, 0), 0u);
}

} // namespace
