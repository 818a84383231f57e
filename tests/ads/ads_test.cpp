// The advertising stand-in behind the game's ad handles: loads after its latency, banners at the
// bottom, a full-screen ad that has the game to itself until it is closed, all drawn through
// the render list.
#include "engine/EngineFixture.hpp"

#include "ads/LocalAds.hpp"
#include "engine/RenderList.hpp"

#include <algorithm>
#include <memory>

namespace {

using platform::AdPosition;
using platform::AdSize;
using platform::BannerView;
using platform::InterstitialAd;
using platform::Rect;

class AdsTest : public EngineTest {
protected:
    platform::LocalAds& ads() { return game.ads(); }
    void tapMiddleOf(const Rect& r) { game.tapScreen({r.x + r.w / 2, r.y + r.h / 2}); }
    Rect closeButton() { return platform::LocalAds::closeButtonRect(game.engine().screen()); }
    // The box round everything the overlays draw.
    Rect overlayBounds() {
        const platform::RenderList list = platform::buildRenderList(game.engine());
        // Starts inside out, so that the first corner sets all four sides; with no images it would
        // stay so, hence the empty Rect below.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& q : list.overlay.images) {
            for (const auto& c : q.corners) {
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
                x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            }
        }
        return list.overlay.images.empty() ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
    }
};

// Follows one ad through its whole life: requested, shown too early, loaded, shown, tapped beside
// the button and closed.
TEST_F(AdsTest, InterstitialLoadsShowsPausesTheClockAndClosesByItsButton) {
    load();
    ads().setLoadLatency(0.25);
    InterstitialAd ad(game.engine().ads(), "unit");
    ad.loadAd({});
    ad.show(); // not loaded yet: nothing happens
    EXPECT_FALSE(ads().interstitialShowing());
    // 0.3 s outlasts the latency of 0.25 s set above, so the ad is ready.
    game.run(0.3);
    ASSERT_TRUE(ad.isLoaded());
    bool closed = false;
    ad.onAdClosed = [&closed] { closed = true; };
    ad.show();
    EXPECT_NE(game.engine().modal(), nullptr);
    EXPECT_FALSE(ad.isLoaded()) << "an interstitial shows once";
    game.step();
    // Read after one frame with the ad up; a whole second of frames must then leave the clock at
    // exactly this value.
    const double before = game.engine().clock().now();
    game.run(1.0);
    EXPECT_EQ(game.engine().clock().now(), before);
    EXPECT_TRUE(game.audio().paused());
    game.tapScreen({540, 960}); // not the close button: eaten
    EXPECT_TRUE(ads().interstitialShowing());
    tapMiddleOf(closeButton());
    EXPECT_FALSE(ads().interstitialShowing());
    EXPECT_EQ(game.engine().modal(), nullptr);
    EXPECT_TRUE(closed);
    // The ad is gone as soon as the tap returns, but the clock and the sound are looked at only
    // after a further frame.
    game.step();
    EXPECT_GT(game.engine().clock().now(), before);
    EXPECT_FALSE(game.audio().paused());
}

TEST_F(AdsTest, BackClosesTheInterstitial) {
    load();
    InterstitialAd ad(game.engine().ads(), "unit");
    ad.loadAd({});
    game.run(1.0);
    // Counted instead of flagged, so that a second close report for the same ad would fail the
    // test.
    int closed = 0;
    ad.onAdClosed = [&closed] { ++closed; };
    ad.show();
    game.engine().pushBack();
    game.step();
    EXPECT_FALSE(ads().interstitialShowing());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.engine().application().quitRequested()) << "Back went to the ad alone";
}

// The scene that made the ad ends while it shows: the game gets its clock and its taps back.
TEST_F(AdsTest, AnInterstitialReleasedWhileItShowsGivesTheGameBack) {
    load();
    // Held by pointer so that reset() can destroy it in the middle of its showing.
    auto ad = std::make_unique<InterstitialAd>(game.engine().ads(), "unit");
    ad->loadAd({});
    game.run(1.0);
    bool closed = false;
    ad->onAdClosed = [&closed] { closed = true; };
    ad->show();
    game.step();
    ad.reset();
    EXPECT_FALSE(ads().interstitialShowing());
    EXPECT_EQ(game.engine().modal(), nullptr);
    EXPECT_FALSE(closed) << "nobody is left to tell";
    // One frame passes before the clock is read; the next one must move it on.
    game.step();
    const double before = game.engine().clock().now();
    game.step();
    EXPECT_GT(game.engine().clock().now(), before);
}

// A show() refused because another ad is up must not use up the loaded ad: the count stays at 1,
// and once the first is closed the same second ad shows and makes it 2.
TEST_F(AdsTest, OneInterstitialShowsAtATime) {
    load();
    InterstitialAd first(game.engine().ads(), "unit");
    InterstitialAd second(game.engine().ads(), "unit");
    first.loadAd({});
    second.loadAd({});
    game.run(1.0);
    first.show();
    second.show();
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_TRUE(second.isLoaded()) << "still there for later";
    tapMiddleOf(closeButton());
    second.show();
    EXPECT_EQ(ads().interstitialsShown(), 2);
}

TEST_F(AdsTest, BannerShowsOnceLoadedAndDestroyIsHarmlessTwice) {
    load();
    BannerView banner(game.engine().ads(), "unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner.loadAd({});
    EXPECT_TRUE(ads().visibleBanners().empty());
    game.run(1.0);
    EXPECT_EQ(ads().visibleBanners(), std::vector<std::string>{"unit"});
    banner.destroy();
    banner.destroy();
    banner.loadAd({}); // a destroyed banner loads no more
    game.run(1.0);
    EXPECT_TRUE(ads().visibleBanners().empty());
    // Two loadAd calls were made, but the one after destroy() does not count as a request. Checked
    // before the failing banner below makes a request of its own.
    EXPECT_EQ(ads().bannerLoadRequests(), 1);
    // Set before the next banner asks, so that its load fails and it never becomes visible.
    ads().setFailLoads(true);
    BannerView failing(game.engine().ads(), "unit", AdSize::SmartBanner, AdPosition::Bottom);
    failing.loadAd({});
    game.run(1.0);
    EXPECT_TRUE(ads().visibleBanners().empty());
}

// The expected heights fit a density of the shorter side over 360, and a strip of 32, 50 or 90
// units chosen by the screen's height in those units. 1080x1920 has density 3 and is 640 units
// high, so 50 * 3 = 150; 1080x2520 is 840 units high, so 90 * 3 = 270. 360x400 has density 1 and
// still gets 32 at exactly 400 units.
TEST_F(AdsTest, SmartBannerHeightFollowsTheScreen) {
    struct Case {
        platform::Screen screen;
        float height;
    };
    for (const Case c : {Case{{1080, 1920}, 150.0f}, Case{{1080, 2520}, 270.0f},
                         Case{{540, 960}, 75.0f}, Case{{360, 400}, 32.0f},
                         // Landscape: the density comes from the shorter side.
                         Case{{1280, 720}, 64.0f}, Case{{844, 390}, 32.0f * 390.0f / 360.0f}}) {
        EXPECT_FLOAT_EQ(platform::LocalAds::bannerRect(c.screen).h, c.height)
            << c.screen.width << "x" << c.screen.height;
        // Whatever its height, the strip ends at the screen's bottom edge.
        EXPECT_FLOAT_EQ(platform::LocalAds::bannerRect(c.screen).y + c.height,
                        static_cast<float>(c.screen.height));
    }
}

// The stand-ins are overlays of the render list, in screen pixels: the painter knows no ads.
TEST_F(AdsTest, TheStandInsDrawThroughTheRenderList) {
    load();
    const platform::Screen screen = game.engine().screen();
    // The baseline: with no ad up the overlay holds nothing, so whatever is found later comes from
    // the ads.
    EXPECT_TRUE(platform::buildRenderList(game.engine()).overlay.order.empty());

    BannerView banner(game.engine().ads(), "unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner.loadAd({});
    game.run(1.0);
    const Rect strip = platform::LocalAds::bannerRect(screen);
    // The banner is the only overlay now, so the box round all images must match its strip.
    const Rect drawn = overlayBounds();
    EXPECT_FLOAT_EQ(drawn.y, strip.y);
    EXPECT_FLOAT_EQ(drawn.h, strip.h);
    EXPECT_FLOAT_EQ(drawn.w, strip.w);
    const auto labels = platform::buildRenderList(game.engine()).overlay.labels;
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Ad");

    InterstitialAd ad(game.engine().ads(), "unit");
    ad.loadAd({});
    game.run(1.0);
    ad.show();
    // Built straight after show() with no frame between: the ad is in the list at once.
    const platform::RenderList list = platform::buildRenderList(game.engine());
    const Rect covered = overlayBounds();
    EXPECT_FLOAT_EQ(covered.y, 0.0f);
    EXPECT_FLOAT_EQ(covered.h, static_cast<float>(screen.height));
    // The banner's label stays in the list, so the order matters: the last label is the one on
    // top.
    EXPECT_EQ(list.overlay.labels.back().text, "Advertisement") << "drawn over the banner";

    tapMiddleOf(closeButton());
    // Closing takes away only the full-screen ad's label; the banner's remains until destroy()
    // empties the overlay again.
    EXPECT_EQ(platform::buildRenderList(game.engine()).overlay.labels.size(), 1u);
    banner.destroy();
    EXPECT_TRUE(platform::buildRenderList(game.engine()).overlay.order.empty());
}

} // namespace
