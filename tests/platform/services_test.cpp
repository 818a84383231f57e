/*
 * Drives a headless game frame by frame and checks how its event file, settings, log, recorded
 * sounds, ads, clock and Back handling behave. Tests that need a scene call load() first. Time
 * moves when a test calls run, step or frame, so a request such as pushBack is followed by a step
 * before its effect is checked. Limits are tested by going just past them, and pauses by comparing
 * the clock before and after.
 */
#include "EngineFixture.hpp"

#include "platform/Ads.hpp"
#include "platform/Analytics.hpp"

#include <fstream>

namespace fs = std::filesystem;

class ServicesTest : public EngineTest {};

TEST_F(ServicesTest, AnalyticsAppendsOneJsonLinePerEventAndSurvivesATornLine) {
    auto& analytics = game.engine().analytics();
    analytics.logEvent("ended_round");
    {
        // The inner scope closes the stream, so the fragment is in the file before it is read. It
        // has no newline: an event appended straight after it would join the torn line and be lost
        // with it.
        std::ofstream torn(analytics.file(), std::ios::app | std::ios::binary);
        torn << "{\"event\":\"ended_ro"; // the app was killed mid-append
    }
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round"}));
    analytics.logEvent("ended_round");
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round", "ended_round"}));
    // The in-memory list holds the two logged events; the fragment written behind its back does
    // not count.
    EXPECT_EQ(analytics.events().size(), 2u);

    // The next start of the game finds the torn line and appends after it as well.
    {
        std::ofstream torn(analytics.file(), std::ios::app | std::ios::binary);
        torn << "{\"event\":\"open"; // killed again
    }
    // A second instance on the same folder stands in for the restart. It has no memory of the
    // fragment, so it must find the unfinished end in the file itself.
    platform::Analytics restarted(analytics.file().parent_path());
    restarted.logEvent("opened");
    EXPECT_EQ(platform::Analytics::readEvents(analytics.file()),
              (std::vector<std::string>{"ended_round", "ended_round", "opened"}));
}

TEST_F(ServicesTest, TwoEnginesShareNothing) {
    // A second complete game in the same process: any static state behind settings or log would
    // show up here. Separate data folders keep the settings files apart too.
    platform::headless::HeadlessGame other;
    game.engine().settings().setInt("mute", 1);
    game.engine().log().line("one");
    EXPECT_EQ(other.engine().settings().getInt("mute"), 0);
    EXPECT_TRUE(other.engine().log().lines().empty());
    EXPECT_NE(game.dataDir(), other.dataDir());
}

// The log echoes every line but keeps only the latest ones: a game running for weeks, or a
// simulation of a million matches, does not grow with it.
TEST_F(ServicesTest, TheLogKeepsItsLatestLinesOnly) {
    platform::Log log;
    const std::size_t kept = platform::Log::kKeptLines;
    for (std::size_t i = 0; i < kept + 10; ++i) {
        log.line(std::to_string(i));
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), kept);
    EXPECT_EQ(lines.front(), "10");
    EXPECT_EQ(lines.back(), std::to_string(kept + 9));
}

// Likewise the headless backend's record of the sounds played, which a simulation adds to with
// every match.
TEST_F(ServicesTest, TheHeadlessAudioKeepsItsLatestSoundsOnly) {
    platform::headless::RecordingAudio audio;
    const std::size_t kept = platform::headless::RecordingAudio::kKeptPlays;
    const int channel = audio.openChannel();
    for (std::size_t i = 0; i < kept + 10; ++i) {
        audio.play(channel, platform::AudioClip{"sounds/" + std::to_string(i) + ".wav"});
    }
    ASSERT_EQ(audio.played().size(), kept);
    EXPECT_EQ(audio.played().front().clip, "sounds/10.wav");
    // The order number counts from 0 over all plays and is not renumbered when old entries go, so
    // the oldest kept sound has order 10.
    EXPECT_EQ(audio.played().front().order, 10u);
    EXPECT_EQ(audio.played().back().order, kept + 9);
}

TEST_F(ServicesTest, InterstitialLoadsShowsPausesTheClockAndClosesByItsButton) {
    load();
    auto& ads = game.engine().ads();
    ads.setLoadLatency(0.25);
    platform::InterstitialAd ad(ads, "unit");
    ad.loadAd({});
    ad.show(); // not loaded yet: nothing happens
    EXPECT_FALSE(ad.isShowing());
    // 0.3 s goes just past the 0.25 s latency set above. The early show() must not be remembered
    // either: the ad is shown by the second call.
    game.run(0.3);
    ASSERT_TRUE(ad.isLoaded());
    bool closed = false;
    ad.onAdClosed = [&closed] { closed = true; };
    ad.show();
    game.step();
    // Read after a step with the ad up. The comparison below is exact because a stopped clock adds
    // nothing at all, not even a rounding error.
    const double before = game.engine().clock().now();
    game.run(1.0);
    EXPECT_EQ(game.engine().clock().now(), before);
    EXPECT_TRUE(game.audio().paused());
    game.tapScreen({540, 960}); // not the close button: eaten
    EXPECT_TRUE(ad.isShowing());
    const platform::Rect close = platform::Ads::closeButtonRect(game.engine().screen());
    // Taps the middle of the button, whose place is worked out from the screen size, so the test
    // does not depend on a fixed position.
    game.tapScreen({close.x + close.w / 2, close.y + close.h / 2});
    EXPECT_FALSE(ad.isShowing());
    EXPECT_TRUE(closed);
    game.step();
    EXPECT_GT(game.engine().clock().now(), before);
    EXPECT_FALSE(game.audio().paused());
}

TEST_F(ServicesTest, BannerShowsOnceLoadedAndDestroyIsHarmlessTwice) {
    load();
    auto& ads = game.engine().ads();
    platform::BannerView banner(ads, "unit", platform::AdSize::SmartBanner,
                                platform::AdPosition::Bottom);
    banner.loadAd({});
    // The load has only been asked for; the banner becomes visible once frames have run.
    EXPECT_TRUE(ads.visibleBanners().empty());
    game.run(1.0);
    EXPECT_EQ(ads.visibleBanners().size(), 1u);
    banner.destroy();
    banner.destroy();
    EXPECT_TRUE(ads.visibleBanners().empty());
    // Set after the first banner is gone, so the empty list at the end speaks for the failed load
    // alone.
    ads.setFailLoads(true);
    platform::BannerView failing(ads, "unit", platform::AdSize::SmartBanner,
                                 platform::AdPosition::Bottom);
    failing.loadAd({});
    game.run(1.0);
    EXPECT_TRUE(ads.visibleBanners().empty());
}

TEST_F(ServicesTest, SmartBannerHeightFollowsTheScreen) {
    struct Case {
        platform::Screen screen;
        float height;
    };
    // The heights fit a screen 360 units wide. 1080 pixels is a scale of 3: 1920 tall is 640 units
    // and gets 50 units, 150 pixels; 2520 tall is 840 units and gets 90, 270 pixels. 540 wide is a
    // scale of 1.5, so 50 units are 75 pixels. The 400 unit screen gets 32.
    for (const Case c : {Case{{1080, 1920}, 150.0f}, Case{{1080, 2520}, 270.0f},
                         Case{{540, 960}, 75.0f}, Case{{360, 400}, 32.0f}}) {
        EXPECT_FLOAT_EQ(platform::Ads::bannerRect(c.screen).h, c.height)
            << c.screen.width << "x" << c.screen.height;
        // Top plus height equals the screen height, so the banner sits flush with the bottom edge.
        EXPECT_FLOAT_EQ(platform::Ads::bannerRect(c.screen).y + c.height,
                        static_cast<float>(c.screen.height));
    }
}

TEST_F(ServicesTest, ClockClampsLongFramesAndStandsStillInTheBackground) {
    load();
    auto& clock = game.engine().clock();
    // A frame of 5 s counts as a third of a second. The 0.5 s in the background count as nothing
    // and are not made up later, while 0.25 s is under the limit and counts whole: 1/3 + 0.25 at
    // the end.
    game.engine().frame(5.0);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0, 1e-9);
    game.engine().setInBackground(true);
    game.engine().frame(0.5);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0, 1e-9);
    EXPECT_TRUE(game.audio().paused());
    game.engine().setInBackground(false);
    game.engine().frame(0.25);
    EXPECT_NEAR(clock.now(), 1.0 / 3.0 + 0.25, 1e-9);
}

TEST_F(ServicesTest, BackGoesToTheScenesHandlerAndQuitsWithoutOne) {
    platform::Scene& s = load();
    int backs = 0;
    auto& menu = s.createObject("Menu").addComponent<platform::Behaviour>();
    // Returns true for the first Back, which takes it, and false for the second, which leaves it
    // to the application to quit.
    s.setBackHandler(menu, [&backs] { return ++backs == 1; });
    game.engine().pushBack();
    game.step();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(game.engine().application().quitRequested());
    game.engine().pushBack(); // the handler declines this time
    game.step();
    EXPECT_TRUE(game.engine().application().quitRequested());
}

namespace {
// Takes Back once, counting in itself: a handler outliving it would touch freed memory.
class BackTaker : public platform::Behaviour {
public:
    int backs = 0;
};
} // namespace

TEST_F(ServicesTest, TheBackHandlerGoesWithTheBehaviourThatSetIt) {
    platform::Scene& s = load();
    auto& taker = s.createObject("Screen").addComponent<BackTaker>();
    // This handler would take every Back, so the quit at the end can only mean that it was no
    // longer called.
    s.setBackHandler(taker, [&taker] { return ++taker.backs > 0; });
    game.engine().pushBack();
    game.step();
    ASSERT_EQ(taker.backs, 1);
    s.destroy(taker);
    game.step();
    game.engine().pushBack(); // ASan: the handler calling into the freed behaviour
    game.step();
    EXPECT_TRUE(game.engine().application().quitRequested());
}
