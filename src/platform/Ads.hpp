#pragma once

#include "platform/Camera.hpp"
#include "platform/Math.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };
// A default ad request carries no options.
struct AdRequest {};

class Ads;

// A banner at the bottom of the screen. Destroying it twice is harmless; so is letting it go
// out of scope without destroying it (the scene that made it ended).
class BannerView {
public:
    BannerView(Ads& ads, std::string adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    void loadAd(const AdRequest& request);
    void destroy();
    bool isLoaded() const { return loaded_; }
    bool isDestroyed() const { return destroyed_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    friend class Ads;
    Ads* ads_;
    std::string adUnitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
    double loadLeft_ = 0.0;
};

// A full-screen advertisement: load, ask whether it has loaded, show. While shown it covers the
// screen, takes all input and pauses the game until its close button is tapped.
class InterstitialAd {
public:
    InterstitialAd(Ads& ads, std::string adUnitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    ~InterstitialAd();

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    void show();
    bool isShowing() const { return showing_; }
    const std::string& adUnitId() const { return adUnitId_; }

    std::function<void()> onAdClosed;

private:
    friend class Ads;
    Ads* ads_;
    std::string adUnitId_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    double loadLeft_ = 0.0;
};

// The advertising stand-in. Loads finish after a latency (real time, not game time); tests can
// change the latency or make every load fail.
class Ads {
public:
    void initialize(std::function<void()> onComplete);
    int initializeCount() const { return initializeCount_; }

    void setLoadLatency(double seconds) { latency_ = seconds; }
    void setFailLoads(bool fail) { failLoads_ = fail; }

    // Advances loads and the initialisation by real time.
    void update(double realDelta);
    // Real seconds until the next load or initialisation finishes; infinity when none is under
    // way.
    double nextEventIn() const;

    // The banners on screen (loaded and not destroyed).
    std::vector<const BannerView*> visibleBanners() const;
    InterstitialAd* showingInterstitial() const;
    // Taps while an interstitial shows: the close button closes it, everything else is eaten.
    void tapWhileShowing(Vec2 screenPoint, const Screen& screen);
    void closeInterstitial();

    // Where the stand-ins draw, in screen pixels.
    static Rect bannerRect(const Screen& screen);
    static Rect closeButtonRect(const Screen& screen);

    // What happened, for tests.
    int bannerLoadRequests() const { return bannerRequests_; }
    int interstitialLoadRequests() const { return interstitialRequests_; }
    int interstitialsShown() const { return shown_; }

private:
    friend class BannerView;
    friend class InterstitialAd;

    double latency_ = 0.5;
    bool failLoads_ = false;
    int initializeCount_ = 0;
    std::vector<std::pair<double, std::function<void()>>> pendingInit_;
    std::vector<BannerView*> banners_;
    std::vector<InterstitialAd*> interstitials_;
    int bannerRequests_ = 0;
    int interstitialRequests_ = 0;
    int shown_ = 0;
};

} // namespace platform
