#include "RuleWatch.hpp"
#include "ads/LocalAds.hpp"
#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct BackCase {
    const char* name;
    const char* scene;
    double after; // seconds into the match
};

class MatchBackTest : public ::testing::TestWithParam<BackCase> {};

// Back in a match leads to the main menu behind the usual fade, banner gone, app still running;
// a second Back during that fade is kept for the menu, where Back quits.
TEST_P(MatchBackTest, LeadsToTheMainMenu) {
    const BackCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    game.engine().sceneManager().loadNow(c.scene);
    game.run(c.after);
    game.engine().pushBack();
    game.step();
    EXPECT_TRUE(game.engine().sceneManager().fading());
    EXPECT_TRUE(game.ads().visibleBanners().empty());
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), zarvo::kMainMenu);
    EXPECT_FALSE(game.engine().sceneManager().fading());
    EXPECT_FALSE(game.engine().application().quitRequested());
    EXPECT_TRUE(game.engine().analytics().events().empty()); // no match was finished
    EXPECT_EQ(game.engine().settings().getInt(zarvo::keys::kNextAd), 5);
}

TEST(MatchBack, ASecondBackDuringTheFadeQuitsOnTheMenuOnceTheFadeIsOver) {
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    platform::SceneManager& scenes = game.engine().sceneManager();
    scenes.loadNow(zarvo::kSinglePlayer);
    game.run(1.0);
    game.engine().pushBack();
    game.step();
    ASSERT_TRUE(scenes.fading());
    game.engine().pushBack();
    game.step();
    game.engine().pushBack(); // one Back is kept, not two
    game.step();
    for (int frame = 0; scenes.fading() && frame < 600; ++frame) {
        ASSERT_FALSE(game.engine().application().quitRequested());
        game.step();
    }
    EXPECT_EQ(game.scene().name(), zarvo::kMainMenu);
    game.step();
    EXPECT_TRUE(game.engine().application().quitRequested());
    EXPECT_EQ(scenes.loadsDone(), 2);
}

INSTANTIATE_TEST_SUITE_P(Matches, MatchBackTest,
                         ::testing::Values(BackCase{"SingleCountdown", zarvo::kSinglePlayer, 1.0},
                                           BackCase{"SinglePlay", zarvo::kSinglePlayer, 6.0},
                                           BackCase{"TwoCountdown", zarvo::kMultiPlayer, 1.0},
                                           BackCase{"TwoPlay", zarvo::kMultiPlayer, 6.0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FadeCase {
    const char* name;
    const char* from;
    const char* to;
    // Back comes while the old scene fades out, or while the new one fades in.
    bool fadingIn;
};
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class BackDuringAFadeTest : public ::testing::TestWithParam<FadeCase> {};

// While a scene change is under way Back does nothing yet: no click, no banner lost, no quit,
// and the change goes through. Once the fade is over the scene it ended on takes the Back: a
// match leaves for the menu, the menu quits.
TEST_P(BackDuringAFadeTest, ActsOnceTheFadeIsOver) {
    const FadeCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    platform::SceneManager& scenes = game.engine().sceneManager();
    scenes.loadNow(c.from);
    game.run(1.0);
    ASSERT_TRUE(scenes.load(c.to, platform::kBlack, 2.0f));
    game.step();
    while (c.fadingIn && scenes.loadsDone() == 1) {
        game.step();
    }
    ASSERT_TRUE(scenes.fading());
    const std::size_t sounds = game.audio().played().size();
    const std::size_t banners = game.ads().visibleBanners().size();

    game.engine().pushBack();
    game.step();
    EXPECT_FALSE(game.engine().application().quitRequested());
    EXPECT_EQ(game.audio().played().size(), sounds);
    EXPECT_EQ(game.ads().visibleBanners().size(), banners);
    for (int frame = 0; scenes.fading() && frame < 600; ++frame) {
        ASSERT_FALSE(game.engine().application().quitRequested());
        game.step();
    }
    EXPECT_EQ(game.scene().name(), c.to);
    EXPECT_EQ(scenes.loadsDone(), 2);
    game.step(); // the first frame after the fade takes the Back
    if (c.to == zarvo::kMainMenu) {
        EXPECT_TRUE(game.engine().application().quitRequested());
        return;
    }
    EXPECT_FALSE(game.engine().application().quitRequested());
    EXPECT_TRUE(scenes.fading());
    EXPECT_TRUE(game.ads().visibleBanners().empty());
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), zarvo::kMainMenu);
    EXPECT_EQ(scenes.loadsDone(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, BackDuringAFadeTest,
    ::testing::Values(FadeCase{"MenuFadingOut", zarvo::kMainMenu, zarvo::kSinglePlayer, false},
                      FadeCase{"MatchFadingIn", zarvo::kMainMenu, zarvo::kSinglePlayer, true},
                      FadeCase{"TwoPlayerFadingIn", zarvo::kMainMenu, zarvo::kMultiPlayer, true},
                      FadeCase{"MenuFadingIn", zarvo::kSinglePlayer, zarvo::kMainMenu, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
