#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class OverlayHost;

struct Screen;

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

// A smart banner's height in pixels on a screen: 32, 50 or 90 dp by the screen's height in dp,
// the density taken from the screen's shorter side (a phone is about 360 dp across). Scenes keep
// their tap areas clear of it.
float smartBannerHeight(const Screen& screen);
// A default ad request carries no options.
struct AdRequest {};

// An advertising SDK, as the game uses one. The local stand-in (LocalAds) serves the desktop, the
// browser and the tests; a phone's SDK sits behind the same calls. Every call and every callback
// happens on the game's thread: an SDK that reports on threads of its own keeps what it heard
// for update().
class Ads {
public:
    // Names one ad of this SDK; ids are never reused, so a stale one names nothing.
    using Id = std::uint64_t;

    virtual ~Ads() = default;

    // The game's calls, through BannerView and InterstitialAd. Calls naming an ad that is gone
    // do nothing.
    //
    // Starts the SDK; `onComplete` runs in a later update(). Starting again is harmless.
    virtual void initialize(std::function<void()> onComplete) = 0;
    // A banner shows from when it has loaded until it is destroyed.
    virtual Id createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
    virtual void loadBanner(Id banner, const AdRequest& request) = 0;
    virtual void destroyBanner(Id banner) = 0;
    // A full-screen ad loads, then shows once. While it shows it has the game to itself (a modal
    // overlay); `onClosed` runs when the player has closed it.
    virtual Id createInterstitial(const std::string& adUnitId) = 0;
    virtual void loadInterstitial(Id interstitial, const AdRequest& request) = 0;
    virtual bool interstitialLoaded(Id interstitial) const = 0;
    // Like the real SDKs: showing an ad that has not loaded, or while another shows, does nothing.
    virtual void showInterstitial(Id interstitial, std::function<void()> onClosed) = 0;
    // Gone for good; one that shows closes without its callback.
    virtual void releaseInterstitial(Id interstitial) = 0;

    // The engine's calls.
    //
    // The engine this SDK serves puts the SDK's overlays up; null when that engine goes.
    virtual void attach(OverlayHost* host) = 0;
    // At the start of every frame: runs the callbacks of what finished since (loads, the start),
    // `realDelta` real seconds after the last call.
    virtual void update(double realDelta) = 0;
    // Real seconds until update() next has something to report; infinity when nothing is under
    // way. A still screen runs no frame before then. An SDK that hears from threads of its own
    // wakes the game's loop itself meanwhile (an SDL event), and answers infinity.
    virtual double nextEventIn() const = 0;
};

// A banner at the bottom of the screen, the game's handle on one. Destroying it twice is
// harmless; so is letting it go out of scope without destroying it (the scene that made it
// ended).
class BannerView {
public:
    BannerView(Ads& ads, const std::string& adUnitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    ~BannerView();

    void loadAd(const AdRequest& request);
    void destroy();

private:
    Ads& ads_;
    Ads::Id id_;
    bool destroyed_ = false;
};

// A full-screen advertisement, the game's handle on one: load, ask whether it has loaded, show.
// While shown it covers the screen, takes all input and pauses the game until the player closes
// it.
class InterstitialAd {
public:
    InterstitialAd(Ads& ads, const std::string& adUnitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    ~InterstitialAd();

    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    void show();

    std::function<void()> onAdClosed;

private:
    Ads& ads_;
    Ads::Id id_;
};

} // namespace platform
