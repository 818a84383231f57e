// The shipped ad SDK until a real network is plugged in: it behaves as one that has no
// advertiser for the game, so nothing shows and a full-screen ad is never ready.
#include "ads/NoFillAds.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NoFillAds, StartsButNeverLoadsAnAdAndWaitsForNothing) {
    platform::NoFillAds ads;
    int started = 0;
    ads.initialize([&started] { ++started; });
    EXPECT_EQ(ads.nextEventIn(), 0.0) << "the start is answered at the next update";
    ads.update(0.016);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(std::isinf(ads.nextEventIn()));

    platform::BannerView banner(ads, "banner", platform::AdSize::SmartBanner,
                                platform::AdPosition::Bottom);
    banner.loadAd({});
    platform::InterstitialAd interstitial(ads, "interstitial");
    interstitial.loadAd({});
    bool closed = false;
    interstitial.onAdClosed = [&closed] { closed = true; };
    for (int i = 0; i < 600; ++i) {
        ads.update(0.1);
    }
    EXPECT_FALSE(interstitial.isLoaded());
    interstitial.show();
    ads.update(0.1);
    EXPECT_FALSE(closed) << "an ad that never loaded never shows, so it never closes";
    EXPECT_TRUE(std::isinf(ads.nextEventIn())) << "a still screen is not woken for ads";
}

} // namespace
