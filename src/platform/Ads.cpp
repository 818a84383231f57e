/*
 * Simulates an advertising service with countdowns in real time. Each ad enters itself in a list
 * of its Ads when built and leaves it when destroyed; those lists hold plain pointers and own
 * nothing, so the Ads must outlive its ads. loadAd starts a countdown, update runs it out and
 * marks the ad loaded or failed, show puts a loaded interstitial on screen, and closeInterstitial
 * takes it off and tells its owner.
 */
#include "platform/Ads.hpp"

#include <algorithm>
#include <limits>

namespace platform {

BannerView::BannerView(Ads& ads, std::string adUnitId, AdSize, AdPosition)
    : ads_(&ads), adUnitId_(std::move(adUnitId)) {
    ads_->banners_.push_back(this);
}

BannerView::~BannerView() {
    std::erase(ads_->banners_, this);
}

// A repeated call restarts the countdown and counts as another request. loaded_ is left alone, so
// a banner already on screen stays visible until the new load ends.
void BannerView::loadAd(const AdRequest&) {
    if (destroyed_) {
        return;
    }
    ++ads_->bannerRequests_;
    loading_ = true;
    loadLeft_ = ads_->latency_;
}

// The banner stays in the list of its Ads until its destructor runs; visibleBanners filters it out
// meanwhile.
void BannerView::destroy() {
    destroyed_ = true;
    loading_ = false;
    loaded_ = false;
}

InterstitialAd::InterstitialAd(Ads& ads, std::string adUnitId)
    : ads_(&ads), adUnitId_(std::move(adUnitId)) {
    ads_->interstitials_.push_back(this);
}

InterstitialAd::~InterstitialAd() {
    std::erase(ads_->interstitials_, this);
}

// Unlike a banner, an interstitial stops being ready while it reloads. showing_ is untouched, so
// the next load may start while the ad is still on screen.
void InterstitialAd::loadAd(const AdRequest&) {
    ++ads_->interstitialRequests_;
    loading_ = true;
    loaded_ = false;
    loadLeft_ = ads_->latency_;
}

void InterstitialAd::show() {
    // Like the real SDKs: showing an ad that has not loaded, or twice, does nothing.
    if (!loaded_ || showing_ || ads_->showingInterstitial()) {
        return;
    }
    showing_ = true;
    loaded_ = false; // an interstitial is shown once
    ++ads_->shown_;
}

// The callback never runs inside this call, even with no latency: it waits for the next update.
void Ads::initialize(std::function<void()> onComplete) {
    ++initializeCount_;
    pendingInit_.emplace_back(latency_, std::move(onComplete));
}

void Ads::update(double realDelta) {
    for (auto& [left, callback] : pendingInit_) {
        left -= realDelta;
    }
    // Run callbacks after the bookkeeping: a callback may initialise again.
    std::vector<std::function<void()>> done;
    for (auto it = pendingInit_.begin(); it != pendingInit_.end();) {
        if (it->first <= 0.0) {
            done.push_back(std::move(it->second));
            it = pendingInit_.erase(it);
        } else {
            ++it;
        }
    }
    // Whether loads fail is read when the countdown ends, not when it starts. With 0.5 s of
    // latency, two updates of 0.3 s leave 0.2 and then -0.1, which finishes the load.
    for (BannerView* b : banners_) {
        if (b->loading_ && (b->loadLeft_ -= realDelta) <= 0.0) {
            b->loading_ = false;
            b->loaded_ = !failLoads_;
        }
    }
    for (InterstitialAd* ad : interstitials_) {
        if (ad->loading_ && (ad->loadLeft_ -= realDelta) <= 0.0) {
            ad->loading_ = false;
            ad->loaded_ = !failLoads_;
        }
    }
    // Callbacks run after the loops over the ads, because one may create an ad and so grow a list
    // that would still be being walked.
    for (auto& callback : done) {
        if (callback) {
            callback();
        }
    }
}

// The final max keeps infinity as it is and lifts a negative wait to 0.
double Ads::nextEventIn() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [left, callback] : pendingInit_) {
        next = std::min(next, left);
    }
    for (const BannerView* b : banners_) {
        if (b->loading_) {
            next = std::min(next, b->loadLeft_);
        }
    }
    for (const InterstitialAd* ad : interstitials_) {
        if (ad->loading_) {
            next = std::min(next, ad->loadLeft_);
        }
    }
    return std::max(0.0, next);
}

std::vector<const BannerView*> Ads::visibleBanners() const {
    std::vector<const BannerView*> visible;
    for (const BannerView* b : banners_) {
        if (b->loaded_ && !b->destroyed_) {
            visible.push_back(b);
        }
    }
    return visible;
}

// At most one can be found, since show refuses while another is showing.
InterstitialAd* Ads::showingInterstitial() const {
    auto it = std::find_if(interstitials_.begin(), interstitials_.end(),
                           [](const InterstitialAd* ad) { return ad->showing_; });
    return it == interstitials_.end() ? nullptr : *it;
}

void Ads::tapWhileShowing(Vec2 screenPoint, const Screen& screen) {
    if (closeButtonRect(screen).contains(screenPoint)) {
        closeInterstitial();
    }
}

void Ads::closeInterstitial() {
    if (InterstitialAd* ad = showingInterstitial()) {
        // Cleared before the callback, so that the callback can show another loaded interstitial
        // at once.
        ad->showing_ = false;
        if (ad->onAdClosed) {
            ad->onAdClosed();
        }
    }
}

// On 1080 x 1920 pixels the density is 3 and the height 640 dp, so the banner is 50 dp or 150
// pixels high and starts at y = 1770.
Rect Ads::bannerRect(const Screen& screen) {
    // Smart banners are 32, 50 or 90 dp high by the screen's height in dp; a phone is about
    // 360 dp wide, which gives the pixel density.
    const float density = std::max(1.0f, static_cast<float>(screen.width) / 360.0f);
    const float heightDp = static_cast<float>(screen.height) / density;
    const float bannerDp = heightDp <= 400.0f ? 32.0f : (heightDp <= 720.0f ? 50.0f : 90.0f);
    const float h = bannerDp * density;
    return Rect{0.0f, static_cast<float>(screen.height) - h, static_cast<float>(screen.width), h};
}

// On 1080 x 1920 the side is 129.6 and the margin 32.4, so the button starts at x = 918.
Rect Ads::closeButtonRect(const Screen& screen) {
    const float side = 0.12f * static_cast<float>(std::min(screen.width, screen.height));
    const float margin = side * 0.25f;
    return Rect{static_cast<float>(screen.width) - side - margin, margin, side, side};
}

} // namespace platform
