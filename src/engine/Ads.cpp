#include "engine/Ads.hpp"

namespace platform {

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

void InterstitialAd::show() {
    // The handle goes before its ad is released, and the callback with it.
    ads_.showInterstitial(id_, [this] {
        if (onAdClosed) {
            onAdClosed();
        }
    });
}

} // namespace platform
