/*
 * Simulates an ad service inside the process: a request only starts a countdown, and update()
 * turns it into a result. Creating an ad hands out an id that the later calls look up, and loading
 * or showing an unknown id does nothing. A loaded interstitial can be shown, which puts a modal on
 * the attached host until its close button, Back or a release takes it down. The banner strip
 * reads the load state directly, so a banner appears once update() has finished its load.
 */
#include "ads/LocalAds.hpp"

#include "ads/LocalAdsLook.hpp"

#include <algorithm>
#include <limits>

namespace platform {

LocalAds::LocalAds() = default;

// The host was given references to strip_ and fullScreen_, which die with this object, so it must
// let go of them first. An attached host therefore has to outlive this object or be detached
// earlier.
LocalAds::~LocalAds() {
    attach(nullptr);
}

void LocalAds::initialize(std::function<void()> onComplete) {
    ++initializeCount_;
    // The latency is copied now, so changing it later does not move a start already under way.
    pendingInit_.emplace_back(latency_, std::move(onComplete));
}

Ads::Id LocalAds::createBanner(const std::string& adUnitId, AdSize, AdPosition) {
    const Id id = nextId_++;
    banners_[id].adUnitId = adUnitId;
    return id;
}

void LocalAds::loadBanner(Id banner, const AdRequest&) {
    if (auto it = banners_.find(banner); it != banners_.end()) {
        ++bannerRequests_;
        // Unlike an interstitial, a banner keeps its loaded flag while it reloads, so it stays on
        // screen until the new result is in.
        startLoad(it->second.load);
    }
}

void LocalAds::destroyBanner(Id banner) {
    banners_.erase(banner);
}

Ads::Id LocalAds::createInterstitial(const std::string&) {
    const Id id = nextId_++;
    interstitials_[id];
    return id;
}

void LocalAds::loadInterstitial(Id interstitial, const AdRequest&) {
    if (auto it = interstitials_.find(interstitial); it != interstitials_.end()) {
        ++interstitialRequests_;
        it->second.load.loaded = false;
        startLoad(it->second.load);
    }
}

bool LocalAds::interstitialLoaded(Id interstitial) const {
    const auto it = interstitials_.find(interstitial);
    return it != interstitials_.end() && it->second.load.loaded;
}

void LocalAds::showInterstitial(Id interstitial, std::function<void()> onClosed) {
    const auto it = interstitials_.find(interstitial);
    // A refused show drops onClosed without calling it.
    if (it == interstitials_.end() || !it->second.load.loaded || showing_) {
        return;
    }
    it->second.load.loaded = false; // an interstitial is shown once
    it->second.onClosed = std::move(onClosed);
    showing_ = interstitial;
    ++shown_;
    if (host_) {
        host_->raiseModal(fullScreen_);
    }
}

void LocalAds::releaseInterstitial(Id interstitial) {
    // Close before erasing, since closeInterstitial() looks the entry up by id. The callback is
    // not run.
    if (showing_ == interstitial) {
        closeInterstitial(false);
    }
    interstitials_.erase(interstitial);
}

void LocalAds::attach(OverlayHost* host) {
    if (host_) {
        host_->removeOverlay(strip_);
        host_->lowerModal(fullScreen_);
    }
    host_ = host;
    if (host_) {
        host_->addOverlay(strip_);
        // An interstitial that is already up moves to the new host, or waits here while there is
        // none.
        if (showing_) {
            host_->raiseModal(fullScreen_);
        }
    }
}

void LocalAds::update(double realDelta) {
    for (auto& [left, callback] : pendingInit_) {
        left -= realDelta;
    }
    // Run callbacks after the bookkeeping: a callback may initialise again.
    std::vector<std::function<void()>> done;
    for (auto it = pendingInit_.begin(); it != pendingInit_.end();) {
        // With a latency of 0.5 and updates of 0.2, the time left goes 0.3, 0.1, -0.1, so the
        // callback runs in the third update.
        if (it->first <= 0.0) {
            done.push_back(std::move(it->second));
            it = pendingInit_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [id, banner] : banners_) {
        finishLoad(banner.load, realDelta);
    }
    for (auto& [id, interstitial] : interstitials_) {
        finishLoad(interstitial.load, realDelta);
    }
    for (auto& callback : done) {
        if (callback) {
            callback();
        }
    }
}

double LocalAds::nextEventIn() const {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [left, callback] : pendingInit_) {
        next = std::min(next, left);
    }
    const auto loading = [&next](const Load& load) {
        if (load.loading) {
            next = std::min(next, load.left);
        }
    };
    for (const auto& [id, banner] : banners_) {
        loading(banner.load);
    }
    for (const auto& [id, interstitial] : interstitials_) {
        loading(interstitial.load);
    }
    // Infinity means nothing is pending; a negative time left counts as due now.
    return std::max(0.0, next);
}

void LocalAds::startLoad(Load& load) const {
    load.loading = true;
    load.left = latency_;
}

void LocalAds::finishLoad(Load& load, double realDelta) const {
    // Time is taken off only while a load is under way. A failure clears loaded, which also takes
    // down a banner that was reloading.
    if (load.loading && (load.left -= realDelta) <= 0.0) {
        load.loading = false;
        load.loaded = !failLoads_;
    }
}

void LocalAds::closeInterstitial(bool notify) {
    if (!showing_) {
        return;
    }
    // The callback is moved out and the state cleared before it runs, so it may release this
    // interstitial or show another. The lookup cannot miss, because releasing a shown interstitial
    // closes it first.
    std::function<void()> onClosed = std::move(interstitials_.at(*showing_).onClosed);
    showing_.reset();
    if (host_) {
        host_->lowerModal(fullScreen_);
    }
    if (notify && onClosed) {
        onClosed();
    }
}

std::vector<std::string> LocalAds::visibleBanners() const {
    std::vector<std::string> visible;
    // The map is sorted by id and ids only grow, which gives creation order.
    for (const auto& [id, banner] : banners_) {
        if (banner.load.loaded) {
            visible.push_back(banner.adUnitId);
        }
    }
    return visible;
}

Rect LocalAds::bannerRect(const Screen& screen) {
    const float h = smartBannerHeight(screen);
    return Rect{0.0f, static_cast<float>(screen.height) - h, static_cast<float>(screen.width), h};
}

Rect LocalAds::closeButtonRect(const Screen& screen) {
    // On a 540 by 960 screen the side is 64.8 and the margin 16.2, so the button starts at x 459,
    // y 16.2.
    const float side = 0.12f * static_cast<float>(std::min(screen.width, screen.height));
    const float margin = side * 0.25f;
    return Rect{static_cast<float>(screen.width) - side - margin, margin, side, side};
}

void LocalAds::BannerStrip::draw(RenderList::Layer& out, const Screen& screen) const {
    // Several loaded banners all draw in the same rectangle, one over another.
    for (const auto& [id, banner] : ads_.banners_) {
        if (banner.load.loaded) {
            drawBannerAd(out, bannerRect(screen));
        }
    }
}

void LocalAds::FullScreen::draw(RenderList::Layer& out, const Screen& screen) const {
    drawInterstitialAd(out, screen, closeButtonRect(screen));
}

void LocalAds::FullScreen::pointer(const PointerEvent& event, const Screen& screen) {
    // The press itself closes the ad, without waiting for the release.
    if (event.phase == PointerEvent::Phase::Down &&
        closeButtonRect(screen).contains(event.screenPoint)) {
        ads_.closeInterstitial(true);
    }
}

void LocalAds::FullScreen::back() {
    ads_.closeInterstitial(true); // as on Android
}

} // namespace platform
