#pragma once

#include "engine/Ads.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/Audio.hpp"
#include "engine/Camera.hpp"
#include "engine/Clock.hpp"
#include "engine/EngineObserver.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Overlay.hpp"
#include "engine/Random.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SortingLayers.hpp"
#include "system/Analytics.hpp"
#include "system/SettingsStore.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class Scene;

struct EngineConfig {
    Screen screen;
    // The preference folder: settings and analytics live here. Empty when there is none: they
    // are then kept for this run only.
    std::filesystem::path dataDir;
    // none: the folder is a throwaway one (a simulation's), written without flushes to the disk.
    Sync dataSync = Sync::durable;
    std::uint32_t seed = 5489u;
    bool echoLog = false;
    // Whether losing the focus stops the game as the background does. On a phone the system's
    // own screens (the notification shade, a call) cover the table, so nobody can play; a
    // desktop window stays in sight and the game goes on, as desktop games do.
    bool pauseWhenUnfocused = false;
};

// Everything one running game has: services, the current scene and the frame. No globals, so
// two engines can live side by side in a test. The backend lends it the assets, the sound and
// the ad SDK; the SDK puts its overlays up here.
class Engine final : public OverlayHost {
public:
    Engine(const EngineConfig& config, AssetLoader& assets, AudioOutput& audio, Ads& ads);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    // The seed the random numbers started from: with it a run deals its cards again.
    std::uint32_t seed() const { return seed_; }
    SettingsStore& settings() { return settings_; }
    // The player's record of matches, in statistics.json beside the settings.
    SettingsStore& statistics() { return statistics_; }
    Log& log() { return log_; }
    Analytics& analytics() { return analytics_; }
    Ads& ads() { return ads_; }
    Application& application() { return application_; }
    SceneManager& sceneManager() { return scenes_; }
    SortingLayers& sortingLayers() { return sortingLayers_; }
    AssetLoader& assets() { return assets_; }
    AudioOutput& audio() { return audio_; }
    // The window in pixels, as it is now.
    const Screen& screen() const { return screen_; }
    // The window took another size or shape: the current scene hears of it (onScreenChanged) at
    // the start of the next frame, and the camera's view follows it from then on.
    void setScreen(Screen screen);
    Scene* scene() const { return scenes_.current(); }

    // Input arrives between frames and is handled at the start of the next one.
    void pushPointer(const PointerEvent& event) { pointers_.push_back(event); }
    void pushBack() { backPending_ = true; }
    // Typing goes to the scene's key handler in the next frame (none during a scene change or
    // under a modal overlay: it is dropped there).
    void pushKey(const TypedKey& key) { keys_.push_back(key); }
    // Back waits for the next frame.
    bool backPending() const { return backPending_; }
    // Input waits for the next frame, or a Back pressed during a scene change for its end.
    bool inputPending() const {
        return !pointers_.empty() || !keys_.empty() || backPending_ || backAfterFade_ ||
               screenChanged_;
    }

    // Overlays over every scene. While a modal one is up, taps and Back go to the one raised
    // last; the clock and the sound stand still in every frame that begins with one up (the
    // frame under way when one goes up or down keeps the time it began with).
    void addOverlay(Overlay& overlay) override;
    void removeOverlay(Overlay& overlay) override;
    void raiseModal(ModalOverlay& overlay) override;
    void lowerModal(ModalOverlay& overlay) override;
    const std::vector<Overlay*>& overlays() const { return overlays_; }
    const std::vector<ModalOverlay*>& modals() const { return modals_; }
    // The modal overlay that takes the input, or null.
    const ModalOverlay* modal() const { return modals_.empty() ? nullptr : modals_.back(); }

    // The app went to the background (or came back): the clock and the sound stand still.
    void setInBackground(bool background);
    // The window lost (or got back) the input focus; whether the game stops meanwhile is the
    // config's pauseWhenUnfocused.
    void setFocused(bool focused);
    // The scene holds the game still (a match's pause): the clock and the sound stand, the
    // scene still takes input. It ends with the scene at the latest.
    void setScenePaused(bool paused);

    // One frame: clock, input, tweens, sequences, scene transition, destruction. Drawing is the
    // backend's, after this returns. The clock takes at most Clock::kMaxDelta of `delta` beyond
    // the next sequence's deadline (see stillFor): a backend that slept until then loses no
    // time, and a stall does not fast-forward the game.
    void frame(double delta);
    // Real seconds from now in which nothing changes unless input comes: 0 while something moves,
    // input waits, a sequence is due or one looks at the frame after one in which something
    // happened (nextFrame); infinity when only input can change anything. A backend may sleep
    // that long instead of running frames that would change nothing.
    double stillFor() const;
    std::uint64_t frameCount() const { return frame_; }
    // Whether the last frame did more than carry running tweens on: input, a key or Back came,
    // a sequence took a step (a look at the frame does not count: it changes nothing by
    // itself), a tween ended, a scene loaded or faded, the screen changed or an ad acted. After
    // a frame that did not, only what tweens animate changed: where things lie, how they turn,
    // their size and their alpha.
    bool lastFrameActed() const { return acted_; }

    // Told of every input and frame from now on; null stops it. The observer outlives its use.
    void setObserver(EngineObserver* observer) { observer_ = observer; }

    // Half the height of the camera's view in world units: the camera's orthographic size, which
    // spans the scene's frame, widened where the window is narrower than the frame's shape.
    float viewHalfHeight(const Camera& camera) const;
    // The camera's view in world units, width and height.
    Vec2 viewSize(const Camera& camera) const;

    // Screen pixels to world units through the current scene's main camera.
    Vec2 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 worldPoint) const;

    // Settings, statistics or analytics wait for another game's lock: frames keep coming, at
    // least this often, so that they are tried again.
    static constexpr double kStoreRetrySeconds = 0.1;
    bool storesWaiting() const;

    // Called by the scene manager just before the current scene goes away.
    void onSceneEnding();

private:
    // What the scene's part of a frame did: the taps handled, whether Back was pressed, whether
    // anything happened.
    struct SceneStep {
        std::vector<PointerEvent> handled;
        bool back = false;
        bool stepped = false;
        bool acted = false; // see lastFrameActed
    };
    // The part of the frame in which the scene's code runs (the scene manager holds loads back
    // meanwhile): ads, the clock, input, tweens, sequences, the fade.
    SceneStep runScene(double delta, double allowance, bool adEvent);
    // Hands the waiting input to the modal overlay or else the scene; `handled` receives the taps
    // in the order handled. Returns whether Back was pressed for this frame.
    bool dispatchInput(std::vector<PointerEvent>& handled);
    // Back goes to the modal overlay, else the scene; when neither takes it the app quits.
    void actOnBack();
    void fitCanvases();
    // The clock and the sound stop together, for as long as any reason holds.
    void pause(Clock::PauseReason reason, bool paused);
    // Tweens or a scene fade are under way.
    bool moving() const;
    // Game seconds until the first waiting sequence is due (0: due now); infinity when none waits.
    double untilDue() const;
    // How far this frame's clock may run beyond Clock::kMaxDelta: as far as nothing is due.
    double stillAllowance();

    Screen screen_;
    bool screenChanged_ = false;
    AssetLoader& assets_;
    AudioOutput& audio_;
    Clock clock_;
    std::uint32_t seed_;
    Random random_;
    SettingsStore settings_;
    SettingsStore statistics_;
    Log log_;
    Analytics analytics_;
    Ads& ads_;
    Application application_;
    SortingLayers sortingLayers_;
    InputDispatcher input_;
    std::vector<PointerEvent> pointers_;
    std::vector<TypedKey> keys_;
    bool backPending_ = false;
    // Back was pressed during a scene change: it acts once the fade is over.
    bool backAfterFade_ = false;
    std::vector<Overlay*> overlays_;
    std::vector<ModalOverlay*> modals_;
    bool modalPaused_ = false;
    // The clock stopped or started since the last frame: the time between is none of the game's.
    bool pauseChanged_ = false;
    // The last frame handled input, moved something, loaded a scene or ran a timed step.
    bool somethingHappened_ = false;
    bool acted_ = false;
    int loadsActed_ = 0; // the scene loads done by the end of the last frame
    EngineObserver* observer_ = nullptr;
    bool pauseWhenUnfocused_;
    std::uint64_t frame_ = 0;
    SceneManager scenes_; // last: scenes go before the services they use
};

} // namespace platform
