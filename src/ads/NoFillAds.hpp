#pragma once

#include "engine/Ads.hpp"

#include <functional>
#include <vector>

namespace platform {

// The ad SDK of the shipped desktop game and page until a real network is plugged in: it
// answers as a real SDK does when no advertiser bids. It starts, takes every ad and every
// request, and never loads one: no banner is drawn and a full-screen ad never shows, just as
// after a load that failed. Nothing is drawn and nothing waits for a timer.
class NoFillAds final : public Ads {
public:
    void initialize(std::function<void()> onComplete) override;
    Id createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
    void loadBanner(Id banner, const AdRequest& request) override;
    void destroyBanner(Id banner) override;
    Id createInterstitial(const std::string& adUnitId) override;
    void loadInterstitial(Id interstitial, const AdRequest& request) override;
    bool interstitialLoaded(Id interstitial) const override;
    void showInterstitial(Id interstitial, std::function<void()> onClosed) override;
    void releaseInterstitial(Id interstitial) override;
    void attach(OverlayHost* host) override;
    void update(double realDelta) override;
    double nextEventIn() const override;

private:
    Id nextId_ = 1;
    // Starts answered at the next update, as an SDK reports on the game's thread.
    std::vector<std::function<void()>> pendingInit_;
};

} // namespace platform
