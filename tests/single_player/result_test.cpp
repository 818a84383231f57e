/*
 * Ends matches by calling the referee's finishedGame() and checks what follows on the simulated
 * clock: play stops, the result comes in after about a second and a half, the countdown stored
 * under kNextAd is lowered or a full-screen ad is due, and two buttons lead out of the scene. The
 * tests go through startWith(), because the countdown has to be in the settings before the scene
 * starts. After that game.run() moves time on, and the outcome is read from colours, counted
 * sounds, log lines, stored settings and the ads object.
 */
#include "SinglePlayerFixture.hpp"
#include "cards/GameNames.hpp"

#include "ads/LocalAds.hpp"
#include "engine/Canvas.hpp"
#include "engine/Clock.hpp"
#include "engine/Log.hpp"
#include "engine/SceneManager.hpp"
#include "system/SettingsStore.hpp"

namespace {

using platform::SceneObject;

// Shared by the plain tests and, as a base class, by the three parameterised suites below.
class ResultTest : public TableTest {
protected:
    // Left empty so that a test can prepare settings and ads first and then start the scene itself
    // through startWith().
    void SetUp() override {}
    // The countdown is stored before start() because the scene decides at its start whether to
    // request a full-screen ad: the cases below expect a request for 0 and -1, and none for 1 or
    // 3.
    void startWith(int nextAd) {
        game.engine().settings().setInt(zarvo::keys::kNextAd, nextAd);
        start();
        computer().animSpeed = 1000.0f;
        skipCountdown();
    }
    // Takes the opacity from the first component found, in the order Text, Image, SpriteRenderer.
    // The object must exist and carry one of the three, since the last lookup is used without a
    // check.
    float alpha(const char* object) {
        SceneObject* o = scene().find(object);
        if (auto* text = o->getComponent<platform::Text>()) {
            return text->color.a;
        }
        if (auto* image = o->getComponent<platform::Image>()) {
            return image->color.a;
        }
        return o->getComponent<platform::SpriteRenderer>()->color.a;
    }
    // Uses the button's local position as the canvas point, so it suits buttons whose parent adds
    // no offset of its own. The tap goes through the normal input path, so a showing ad can
    // swallow it.
    void click(const char* button) {
        game.tapCanvas(platform::Vec2(scene().find(button)->localPosition()));
    }
    // Copies the lines logged since an earlier moment, where from is the line count taken then. It
    // must not exceed the present count.
    std::vector<std::string> logTail(std::size_t from) {
        const auto& lines = game.engine().log().lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
    platform::LocalAds& ads() { return game.ads(); }
};

// One outcome of a match; otherTitle is the title of the opposite outcome, which has to stay
// invisible.
struct EndCase {
    bool playerWon;
    const char* title;
    const char* icon;
    const char* otherTitle;
};

class EndOfMatchTest : public ResultTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfMatchTest, StopsPlayAndPresentsTheResult) {
    const EndCase c = GetParam();
    startWith(3);
    referee().finishedGame(c.playerWon);

    // Nothing has run since finishedGame(), so the stop, the untappable cards and the analytics
    // event must all be in place by the time that call returns.
    EXPECT_FALSE(referee().isGameRunning());
    for (SceneObject* o : scene().find(zarvo::objects::kCards)->children()) {
        EXPECT_FALSE(tappable(o));
    }
    EXPECT_FALSE(tappable(&stack(zarvo::objects::kSinglePlayerSeats[0].stack).object()));
    EXPECT_EQ(game.engine().analytics().events(), std::vector<std::string>{"ended_round"});

    // Each pair of runs brackets one moment. The coin sounds between 0.98 and 1.02 seconds after
    // the end, and the result counts as shown between 1.47 and 1.52 seconds.
    game.run(0.98);
    EXPECT_EQ(countSound("coin"), 0);
    EXPECT_EQ(alpha(c.title), 0.0f);
    game.run(0.04);
    EXPECT_EQ(countSound("coin"), 1);
    game.run(0.45);
    EXPECT_FALSE(result().isShown());
    game.run(0.05);
    EXPECT_TRUE(result().isShown());
    for (const char* shown :
         {c.title, c.icon, zarvo::objects::kRestartButton, zarvo::objects::kMainMenuButton}) {
        EXPECT_EQ(alpha(shown), 1.0f) << shown;
    }
    EXPECT_FLOAT_EQ(alpha(zarvo::objects::kResultVeil), 0.6f);
    EXPECT_EQ(alpha(c.otherTitle), 0.0f);
    // Still the one event from the end of the match: bringing in the result must not log a second.
    EXPECT_EQ(game.engine().analytics().events().size(), 1u);

    // An opaque panel lies behind the title, the icon and both buttons: none of them on cards.
    EXPECT_EQ(alpha(zarvo::objects::kResultPanel), 1.0f);
    const platform::Bounds panel = scene()
                                       .find(zarvo::objects::kResultPanel)
                                       ->getComponent<platform::SpriteRenderer>()
                                       ->bounds();
    // Strict comparisons: a point exactly on the panel's edge counts as outside.
    const auto inside = [&](platform::Vec3 p) {
        return panel.min.x < p.x && p.x < panel.max.x && panel.min.y < p.y && p.y < panel.max.y;
    };
    const platform::Bounds icon =
        scene().find(c.icon)->getComponent<platform::SpriteRenderer>()->bounds();
    EXPECT_TRUE(inside(icon.min) && inside(icon.max));
    // Titles and buttons have a RectTransform instead of sprite bounds, so sample points are
    // carried into world space by the object's matrix. A 100 by 50 rectangle is tested at 40 to
    // either side and 15 up and down from its origin, which leaves its outer rim untested.
    for (const char* part : {c.title, "RestartButton", "MainMenuButton"}) {
        const auto& rect = *scene().find(part)->getComponent<platform::RectTransform>();
        for (const float x : {-0.4f, 0.4f}) {
            for (const float y : {-0.3f, 0.3f}) {
                const platform::Vec3 corner =
                    scene().find(part)->worldMatrix() *
                    platform::Vec4(rect.size * platform::Vec2{x, y}, 0.0f, 1.0f);
                EXPECT_TRUE(inside(corner)) << part;
            }
        }
    }
}

// The last argument names the two runs Won and Lost in the test output.
INSTANTIATE_TEST_SUITE_P(
    Sides, EndOfMatchTest,
    ::testing::Values(EndCase{true, zarvo::objects::kWinText, zarvo::objects::kWinIcon,
                              zarvo::objects::kLostText},
                      EndCase{false, zarvo::objects::kLostText, zarvo::objects::kLostIcon,
                              zarvo::objects::kWinText}),
    [](const auto& info) { return std::string(info.param.playerWon ? "Won" : "Lost"); });

// One row of the pacing table. The stored countdown afterwards must lie from minAfter to maxAfter,
// both included; equal bounds pin it to one value, while a wider range allows for a newly chosen
// countdown.
struct PacingCase {
    const char* name;
    int nextAd;
    bool adLoads;
    bool adRequested;
    bool adShown;
    // The exact lines, in order, logged from the end of the match on.
    std::vector<std::string> log;
    int minAfter, maxAfter;
};

class PacingTest : public ResultTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, CountsDownAndShowsTheFullScreenAdWhenDue) {
    const PacingCase c = GetParam();
    // Has to come before startWith(), as the ad is requested while the scene starts.
    ads().setFailLoads(!c.adLoads);
    startWith(c.nextAd);
    EXPECT_EQ(ads().interstitialLoadRequests(), c.adRequested ? 1 : 0);
    // Taken after the start, so that lines logged by the set-up do not count.
    const std::size_t logStart = game.engine().log().lines().size();
    referee().finishedGame(true);
    // Runs past the moment at about 1.5 seconds when the result is shown.
    game.run(1.6);
    EXPECT_EQ(logTail(logStart), c.log);
    EXPECT_EQ(ads().interstitialsShown(), c.adShown ? 1 : 0);
    const int after = game.engine().settings().getInt(zarvo::keys::kNextAd);
    EXPECT_GE(after, c.minAfter);
    EXPECT_LE(after, c.maxAfter);
}

// A countdown above zero is logged and lowered by one, so 3 becomes 2, and 1 becomes 0 without an
// ad. Zero or less means an ad is due: if it loaded it is shown and the countdown becomes 2 to 4.
// If it did not load, the attempt is still logged but the value stays at 0 or -1, so the ad
// remains due at the next match.
INSTANTIATE_TEST_SUITE_P(
    Table, PacingTest,
    ::testing::Values(
        PacingCase{"NotDue", 3, true, false, false, {"CHECKING", "3"}, 2, 2},
        PacingCase{"LastBeforeDue", 1, true, false, false, {"CHECKING", "1"}, 0, 0},
        PacingCase{"DueAndLoaded", 0, true, true, true, {"CHECKING", "0", "ShoW AD"}, 2, 4},
        PacingCase{"DueNotLoaded", 0, false, true, false, {"CHECKING", "0", "ShoW AD"}, 0, 0},
        PacingCase{"NegativeIsDue", -1, true, true, true, {"CHECKING", "-1", "ShoW AD"}, 2, 4},
        PacingCase{
            "NegativeNotLoaded", -1, false, true, false, {"CHECKING", "-1", "ShoW AD"}, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Back just before the result is shown still counts the match, once, with the same outcome;
// a due ad then shows before the menu comes.
TEST_P(PacingTest, BackWhileTheResultComesInCountsTheMatchOnce) {
    const PacingCase c = GetParam();
    ads().setFailLoads(!c.adLoads);
    startWith(c.nextAd);
    const std::size_t logStart = game.engine().log().lines().size();
    referee().finishedGame(true);
    // 1.2 seconds falls after the coin but before the result is shown, so the countdown has not
    // yet been dealt with when Back arrives.
    game.run(1.2);
    game.engine().pushBack();
    game.step();
    // Checked after a single step: Back itself must settle the countdown, without waiting for the
    // result to appear.
    EXPECT_EQ(logTail(logStart), c.log);
    EXPECT_EQ(ads().interstitialsShown(), c.adShown ? 1 : 0);
    const int after = game.engine().settings().getInt(zarvo::keys::kNextAd);
    EXPECT_GE(after, c.minAfter);
    EXPECT_LE(after, c.maxAfter);
    // With an ad on screen the scene must stay even after a second; tapping the middle of the ad's
    // close button lets the way out go on.
    if (c.adShown) {
        game.run(1.0);
        EXPECT_EQ(scene().name(), zarvo::kSinglePlayer); // the way out waits for the ad
        const platform::Rect close = platform::LocalAds::closeButtonRect(game.engine().screen());
        game.tapScreen({close.x + close.w / 2, close.y + close.h / 2});
    }
    game.run(1.2);
    EXPECT_EQ(scene().name(), zarvo::kMainMenu);
    const auto log = logTail(logStart);
    // Searches the log again after the scene change, so a second count made on the way out would
    // be caught.
    EXPECT_EQ(std::count(log.begin(), log.end(), "CHECKING"), 1);
}

// With 4 stored at the start no ad is requested, and the later 0 makes one due at the end of the
// match. The outcome must equal that of a failed load: the attempt is logged, nothing is shown and
// the countdown stays at 0.
TEST_F(ResultTest, ADueAdThatWasNeverCreatedCountsAsNotLoaded) {
    startWith(4);                                             // no full-screen ad in this scene...
    game.engine().settings().setInt(zarvo::keys::kNextAd, 0); // ...and then the settings change
    const std::size_t logStart = game.engine().log().lines().size();
    referee().finishedGame(false);
    game.run(1.6);
    EXPECT_EQ(logTail(logStart), (std::vector<std::string>{"CHECKING", "0", "ShoW AD"}));
    EXPECT_EQ(game.engine().settings().getInt(zarvo::keys::kNextAd), 0);
    EXPECT_EQ(ads().interstitialsShown(), 0);
}

TEST_F(ResultTest, AShownAdPausesTheGameAndTakesAllInputUntilClosed) {
    startWith(0);
    referee().finishedGame(true);
    game.run(1.6);
    ASSERT_TRUE(ads().interstitialShowing());
    // The scene's clock must still read exactly this after another second of game.run(), which
    // shows that the ad stops scene time and not just the input.
    const double frozen = scene().clock().now();
    // Forgets the sounds of the match's end, so that an empty list below proves the click made
    // none.
    game.audio().clear();
    click(zarvo::objects::kRestartButton); // eaten by the ad
    game.run(1.0);
    EXPECT_EQ(scene().clock().now(), frozen);
    EXPECT_TRUE(game.audio().paused());
    EXPECT_TRUE(game.audio().played().empty());
    EXPECT_FALSE(game.engine().sceneManager().fading());

    const platform::Rect close = platform::LocalAds::closeButtonRect(game.engine().screen());
    game.tapScreen({close.x + close.w / 2, close.y + close.h / 2});
    EXPECT_FALSE(ads().interstitialShowing());
    game.run(0.1);
    EXPECT_GT(scene().clock().now(), frozen);
    EXPECT_FALSE(game.audio().paused());
}

// A button and the name of the scene it must lead to.
struct ButtonCase {
    const char* button;
    const char* scene;
};

class ButtonTest : public ResultTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, ClickRemovesTheBannerButLeavesOnlyOnceShown) {
    const ButtonCase c = GetParam();
    startWith(3);
    ASSERT_EQ(ads().visibleBanners().size(), 1u);

    // During play the invisible buttons leave taps to the table.
    click(c.button);
    EXPECT_EQ(countSound("click"), 0);
    EXPECT_EQ(ads().visibleBanners().size(), 1u);

    // From the end of the match on they take clicks; the scene changes only once shown.
    referee().finishedGame(true);
    // Half a second is well before the result is shown: the click already sounds and takes the
    // banner away, but must not start a fade.
    game.run(0.5);
    click(c.button);
    EXPECT_EQ(countSound("click"), 1);
    EXPECT_TRUE(ads().visibleBanners().empty());
    EXPECT_FALSE(game.engine().sceneManager().fading());
    click(c.button); // the banner may go twice
    EXPECT_EQ(countSound("click"), 2);

    // Brings the time since the end to 1.6 seconds, past the point where the result is shown.
    game.run(1.1);
    click(c.button);
    EXPECT_EQ(countSound("click"), 3);
    EXPECT_TRUE(game.engine().sceneManager().fading());
    game.run(0.2);
    click(c.button); // the fade under way is not restarted
    EXPECT_EQ(countSound("click"), 4);
    game.run(1.0);
    EXPECT_EQ(game.scene().name(), c.scene);
    // Two loads: the table the test began with and the scene behind the button. The repeated
    // clicks must not add a third.
    EXPECT_EQ(game.engine().sceneManager().loadsDone(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonTest,
    ::testing::Values(ButtonCase{zarvo::objects::kRestartButton, zarvo::kSinglePlayer},
                      ButtonCase{zarvo::objects::kMainMenuButton, zarvo::kMainMenu}),
    [](const auto& info) { return std::string(info.param.scene); });

// Muting is stored before the start and the sound list is never cleared, so the coin at the end is
// covered as well as the click. The button must still start its fade.
TEST_F(ResultTest, ButtonsAreSilentWhenMuted) {
    game.engine().settings().setInt(zarvo::keys::kMute, 1);
    startWith(3);
    referee().finishedGame(true);
    game.run(1.6);
    click(zarvo::objects::kRestartButton);
    EXPECT_TRUE(game.engine().sceneManager().fading());
    EXPECT_TRUE(game.audio().played().empty());
}

} // namespace
