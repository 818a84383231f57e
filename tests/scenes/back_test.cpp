#include "RuleWatch.hpp"
#include "platform/Ads.hpp"
#include "platform/Scene.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BackCase {
    const char* name;
    const char* scene;
    double after; // seconds into the match
};

class MatchBackTest : public ::testing::TestWithParam<BackCase> {};

// Back in a match leads to the main menu behind the usual fade, banner gone, app still running.
TEST_P(MatchBackTest, LeadsToTheMainMenu) {
    const BackCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt("nextAd", 5);
    game.engine().sceneManager().loadNow(c.scene);
    game.run(c.after);
    game.engine().pushBack();
    game.step();
    EXPECT_TRUE(game.engine().sceneManager().fading());
    EXPECT_TRUE(game.engine().ads().visibleBanners().empty());
    game.engine().pushBack(); // a second Back during the fade changes nothing
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), zarvo::kMainMenu);
    EXPECT_FALSE(game.engine().application().quitRequested());
    EXPECT_TRUE(game.engine().analytics().events().empty()); // no match was finished
    EXPECT_EQ(game.engine().settings().getInt("nextAd"), 5);
}

INSTANTIATE_TEST_SUITE_P(Matches, MatchBackTest,
                         ::testing::Values(BackCase{"SingleCountdown", zarvo::kSinglePlayer, 1.0},
                                           BackCase{"SinglePlay", zarvo::kSinglePlayer, 6.0},
                                           BackCase{"TwoCountdown", zarvo::kMultiPlayer, 1.0},
                                           BackCase{"TwoPlay", zarvo::kMultiPlayer, 6.0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
