#pragma once

#include "ads/LocalAds.hpp"
#include "engine/Engine.hpp"
#include "headless/HeadlessAssets.hpp"
#include "headless/RecordingAudio.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace platform::headless {

struct HeadlessOptions {
    Screen screen{1080, 1920};
    // Empty: a fresh temporary folder, removed with the game (unless keepNothing).
    std::filesystem::path dataDir;
    // With no dataDir, no folder at all: the settings, statistics and analytics live in memory
    // for this run only, for a run whose files nobody would read.
    bool keepNothing = false;
    std::filesystem::path assetDir;
    std::uint32_t seed = 5489u;
    double step = 1.0 / 60.0;
    bool echoLog = false;
    // As on a phone: losing the focus stops the game.
    bool pauseWhenUnfocused = false;
};

// The engine with no window: fixed time steps, injected taps, recorded sound. Tests and the
// simulator drive the real game through it.
class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessOptions options = {});
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    Engine& engine() { return *engine_; }
    RecordingAudio& audio() { return audio_; }
    LocalAds& ads() { return ads_; }
    Scene& scene();
    const std::filesystem::path& dataDir() const { return dataDir_; }
    double stepSeconds() const { return options_.step; }

    void step(int frames = 1);
    // The window takes another size: the scene follows from the next step on.
    void resize(Screen screen);
    // Called after every frame the harness runs (tests check the table's rules there).
    std::function<void()> afterFrame;
    // Runs whole frames until `seconds` of frame time have passed (rounded to the nearest frame).
    void run(double seconds);

    // A finger goes down and up at a point; both are handled in the next frame, which runs now.
    void tapScreen(Vec2 pixels, int finger = 0);
    void tapWorld(Vec2 world, int finger = 0);
    void tapCanvas(Vec2 canvasPoint, int finger = 0);
    // Queue without running a frame, for several fingers in one frame.
    void pressScreen(Vec2 pixels, int finger = 0);
    void releaseScreen(Vec2 pixels, int finger = 0);

    // Canvas units (from the canvas centre) to screen pixels, through the scene's first canvas.
    Vec2 canvasToScreen(Vec2 canvasPoint);

private:
    HeadlessOptions options_;
    bool ownsDataDir_ = false; // before dataDir_, which it decides
    std::filesystem::path dataDir_;
    HeadlessAssets assets_;
    RecordingAudio audio_;
    LocalAds ads_;
    std::unique_ptr<Engine> engine_;
};

} // namespace platform::headless
