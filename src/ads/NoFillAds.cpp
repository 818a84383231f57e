#include "ads/NoFillAds.hpp"

#include <limits>
#include <utility>

namespace platform {

void NoFillAds::initialize(std::function<void()> onComplete) {
    pendingInit_.push_back(std::move(onComplete));
}

Ads::Id NoFillAds::createBanner(const std::string&, AdSize, AdPosition) {
    return nextId_++;
}

void NoFillAds::loadBanner(Id, const AdRequest&) {}

void NoFillAds::destroyBanner(Id) {}

Ads::Id NoFillAds::createInterstitial(const std::string&) {
    return nextId_++;
}

void NoFillAds::loadInterstitial(Id, const AdRequest&) {}

bool NoFillAds::interstitialLoaded(Id) const {
    return false;
}

// Never loaded, so never shown: the callback is never due.
void NoFillAds::showInterstitial(Id, std::function<void()>) {}

void NoFillAds::releaseInterstitial(Id) {}

void NoFillAds::attach(OverlayHost*) {}

void NoFillAds::update(double) {
    // A callback may start the SDK again: that start is answered at the next update.
    std::vector<std::function<void()>> done = std::exchange(pendingInit_, {});
    for (auto& callback : done) {
        if (callback) {
            callback();
        }
    }
}

double NoFillAds::nextEventIn() const {
    return pendingInit_.empty() ? std::numeric_limits<double>::infinity() : 0.0;
}

} // namespace platform
