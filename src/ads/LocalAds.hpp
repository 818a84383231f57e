#pragma once

#include "engine/Ads.hpp"
#include "engine/Overlay.hpp"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The advertising stand-in of the desktop, the browser and the tests. Loads finish after a
// latency of real time, not game time; tests can change it or make every load fail. It draws
// plain panels through the render list: a strip at the bottom for a loaded banner, and over
// everything a full-screen panel for a shown interstitial, which takes the game over (a modal
// overlay) until its close button or Back closes it.
class LocalAds final : public Ads {
public:
    LocalAds();
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;
    ~LocalAds() override;

    void setLoadLatency(double seconds) { latency_ = seconds; }
    void setFailLoads(bool fail) { failLoads_ = fail; }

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

    // Where the stand-ins draw, in screen pixels.
    static Rect bannerRect(const Screen& screen);
    static Rect closeButtonRect(const Screen& screen);

    // What shows and what happened, for tests.
    // The ad units of the banners on screen (loaded and not destroyed), in creation order.
    std::vector<std::string> visibleBanners() const;
    bool interstitialShowing() const { return showing_.has_value(); }
    int initializeCount() const { return initializeCount_; }
    int bannerLoadRequests() const { return bannerRequests_; }
    int interstitialLoadRequests() const { return interstitialRequests_; }
    int interstitialsShown() const { return shown_; }

private:
    // One ad's load: under way for `left` more real seconds, then loaded or failed.
    struct Load {
        bool loading = false;
        bool loaded = false;
        double left = 0.0;
    };
    struct Banner {
        std::string adUnitId;
        Load load;
    };
    struct Interstitial {
        Load load;
        std::function<void()> onClosed;
    };
    class BannerStrip final : public Overlay {
    public:
        explicit BannerStrip(const LocalAds& ads) : ads_(ads) {}
        void draw(RenderList::Layer& out, const Screen& screen) const override;

    private:
        const LocalAds& ads_;
    };
    // The shown interstitial: taps on its close button and Back close it, other taps are eaten.
    class FullScreen final : public ModalOverlay {
    public:
        explicit FullScreen(LocalAds& ads) : ads_(ads) {}
        void draw(RenderList::Layer& out, const Screen& screen) const override;
        void pointer(const PointerEvent& event, const Screen& screen) override;
        void back() override;

    private:
        LocalAds& ads_;
    };

    void startLoad(Load& load) const;
    void finishLoad(Load& load, double realDelta) const;
    // Takes the shown interstitial down; `notify` runs its callback.
    void closeInterstitial(bool notify);

    double latency_ = 0.5;
    bool failLoads_ = false;
    OverlayHost* host_ = nullptr;
    BannerStrip strip_{*this};
    FullScreen fullScreen_{*this};
    Id nextId_ = 1;
    std::vector<std::pair<double, std::function<void()>>> pendingInit_;
    std::map<Id, Banner> banners_;
    std::map<Id, Interstitial> interstitials_;
    std::optional<Id> showing_;
    int initializeCount_ = 0;
    int bannerRequests_ = 0;
    int interstitialRequests_ = 0;
    int shown_ = 0;
};

} // namespace platform
