/*
 * Works out the banner's height and wraps the SDK's ad ids in handles that give up their ad when
 * destroyed. The Ads object must outlive every handle, as the destructors call it.
 */
#include "engine/Ads.hpp"

#include "engine/Camera.hpp"

#include <algorithm>

namespace platform {

float smartBannerHeight(const Screen& screen) {
    const float across = static_cast<float>(std::min(screen.width, screen.height));
    // A 1080 x 1920 screen has density 3 and is 640 dp high, so its banner is 50 dp or 150 pixels;
    // turned to 1920 x 1080 it is 360 dp high and gets 32 dp, 96 pixels.
    const float density = std::max(1.0f, across / 360.0f);
    const float heightDp = static_cast<float>(screen.height) / density;
    const float bannerDp = heightDp <= 400.0f ? 32.0f : (heightDp <= 720.0f ? 50.0f : 90.0f);
    return bannerDp * density;
}

BannerView::BannerView(Ads& ads, const std::string& adUnitId, AdSize size, AdPosition position)
    : ads_(ads), id_(ads.createBanner(adUnitId, size, position)) {}

BannerView::~BannerView() {
    destroy();
}

void BannerView::loadAd(const AdRequest& request) {
    if (!destroyed_) {
        ads_.loadBanner(id_, request);
    }
}

void BannerView::destroy() {
    if (!destroyed_) {
        // From here on loadAd does nothing, and the destructor's own call ends at the check above.
        destroyed_ = true;
        ads_.destroyBanner(id_);
    }
}

InterstitialAd::InterstitialAd(Ads& ads, const std::string& adUnitId)
    : ads_(ads), id_(ads.createInterstitial(adUnitId)) {}

InterstitialAd::~InterstitialAd() {
    ads_.releaseInterstitial(id_);
}

void InterstitialAd::loadAd(const AdRequest& request) {
    ads_.loadInterstitial(id_, request);
}

bool InterstitialAd::isLoaded() const {
    return ads_.interstitialLoaded(id_);
}

// onAdClosed is looked up when the ad closes, so it may be set or replaced after this call.
void InterstitialAd::show() {
    // The handle goes before its ad is released, and the callback with it.
    ads_.showInterstitial(id_, [this] {
        if (onAdClosed) {
            onAdClosed();
        }
    });
}

} // namespace platform
