#include "RuleWatch.hpp"
#include "ads/LocalAds.hpp"
#include "cards/GameNames.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"
#include "headless/HeadlessGame.hpp"
#include "scenes/Scenes.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct BackCase {
    const char* name;
    const char* scene;
    double after; // seconds into the match
};

class MatchBackTest : public ::testing::TestWithParam<BackCase> {};

// Back in a match pauses it: the clock, the computer and the countdown stand still and the table
// takes no tap; Back again or "Resume" plays on; "Leave match" leads to the main menu behind the
// usual fade, banner gone, the match counted for nothing, the app still running.
TEST_P(MatchBackTest, PausesAndLeavesForTheMainMenuOnlyWhenAsked) {
    const BackCase c = GetParam();
    platform::headless::HeadlessOptions options;
    options.assetDir = ZARVO_ASSET_DIR;
    platform::headless::HeadlessGame game(options);
    const RuleWatch rules(game);
    zarvo::registerScenes(game.engine());
    game.engine().settings().setInt(zarvo::keys::kNextAd, 5);
    game.engine().sceneManager().loadNow(c.scene);
    game.run(c.after);
    const auto press = [&](const char* button) {
        const platform::Vec3 p = game.scene().find(button)->position();
        game.tapWorld({p.x, p.y});
    };
    // Where every card lies.
    const auto table = [&] {
        std::vector<platform::Vec3> at;
        for (const platform::SceneObject* c :
             game.scene().find(zarvo::objects::kCards)->children()) {
            at.push_back(c->position());
        }
        return at;
    };

    game.engine().pushBack();
    game.step();
    EXPECT_FALSE(game.engine().sceneManager().fading());
    const double pausedAt = game.engine().clock().now();
    EXPECT_TRUE(game.engine().clock().paused());
    const std::vector<platform::Vec3> still = table();
    // A tap on the near row's first card finds the veil, not the card.
    const platform::Vec3 card = game.scene().find(zarvo::objects::kCards)->child(0)->position();
    game.tapWorld({card.x, card.y});
    game.run(3.0);
    EXPECT_EQ(game.engine().clock().now(), pausedAt);
    EXPECT_EQ(table(), still) << "nothing on the table moved";
    EXPECT_EQ(game.ads().visibleBanners().size(), 1u);

    press(zarvo::objects::kResumeButton);
    game.run(0.5);
    EXPECT_GT(game.engine().clock().now(), pausedAt);
    game.engine().pushBack();
    game.step();
    EXPECT_TRUE(game.engine().clock().paused());
    game.engine().pushBack(); // Back resumes a paused match too
    game.step();
    EXPECT_FALSE(game.engine().clock().paused());
    game.engine().pushBack();
    game.step();

    press(zarvo::objects::kLeaveMatchButton);
    EXPECT_TRUE(game.engine().sceneManager().fading());
    EXPECT_TRUE(game.ads().visibleBanners().empty());
    game.run(1.2);
    EXPECT_EQ(game.scene().name(), zarvo::kMainMenu);
    EXPECT_FALSE(game.engine().clock().paused());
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
    game.engine().pushBack(); // the pause
    game.step();
    const platform::Vec3 leave = game.scene().find(zarvo::objects::kLeaveMatchButton)->position();
    game.tapWorld({leave.x, leave.y});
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
// GoogleTest finds this by argument lookup and prints the case's name where a failure would
// otherwise show raw bytes.
void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class BackDuringAFadeTest : public ::testing::TestWithParam<FadeCase> {};

// While a scene change is under way Back does nothing yet: no click, no banner lost, no quit,
// and the change goes through. Once the fade is over the scene it ended on takes the Back: a
// match pauses (and "Leave match" leaves for the menu), the menu quits.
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
    EXPECT_TRUE(game.engine().clock().paused());
    const platform::Vec3 leave = game.scene().find(zarvo::objects::kLeaveMatchButton)->position();
    game.tapWorld({leave.x, leave.y});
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
