#pragma once

#include "platform/Engine.hpp"
#include "platform/sdl/FramePainter.hpp"
#include "platform/sdl/Runtime.hpp"
#include "platform/sdl/SdlAssets.hpp"
#include "platform/sdl/SdlAudio.hpp"
#include "platform/sdl/TextPainter.hpp"
#include "platform/sdl/Video.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::sdl {

class EventPump;
class FramePacer;

struct SdlGameOptions {
    VideoOptions video;
    // SDL's dummy video driver and the software renderer: no display needed.
    bool offscreen = false;
    // Empty: SDL's asset root (the package on Android).
    std::string assetDir;
    std::filesystem::path dataDir;
    std::uint32_t seed = 5489u;
    // The run stops by itself after this many frames or this much real time.
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // Where the last frame is written as PNG when the run ends; empty: nowhere.
    std::filesystem::path screenshot;
    // Prints when the first frame was presented and how many frames were drawn, for the
    // start-up and CPU benchmarks.
    bool timing = false;
};

// The game in an SDL window: events in, a frame of the engine, the picture out, then sleep to
// the frame target. A frame whose picture did not change is not drawn again.
class SdlGame {
public:
    static constexpr const char* kFontPath = "fonts/DejaVuSans-Bold.ttf";

    // Throws NoDisplayError without a display, AssetError when the font cannot be loaded.
    explicit SdlGame(SdlGameOptions options);
    SdlGame(const SdlGame&) = delete;
    SdlGame& operator=(const SdlGame&) = delete;
    ~SdlGame();

    Engine& engine() { return *engine_; }
    const Video& video() const { return video_; }

    // Runs until the game quits, the window closes or a limit of the options is reached.
    void run();

    // Called after every frame of the engine, before drawing; the rule watch and the match
    // simulator look at the game through it. On a still screen frames that would change nothing
    // are not run, unless `watcherPlays`: a watcher that taps (the simulator's bots, which count
    // frames and game time) gets every frame at the frame rate.
    std::function<void()> afterFrame;
    bool watcherPlays = false;

    std::int64_t framesRun() const { return frames_; }
    std::int64_t framesDrawn() const { return drawn_; }

private:
    // Lets the sound use the device once the first frame is on screen, so that starting a sound
    // server does not compete with the picture; what played meanwhile starts then.
    void startSound();
    double frameRate(bool inBackground) const;
    // Sleeps until the next frame: one frame period while anything moves; on a still screen
    // until the engine's next timed change, the end of the sound playing, an event or the run's
    // time limit, whichever comes first.
    void waitForNextFrame(EventPump& events, FramePacer& pacer, double elapsed);
    bool limitReached(std::int64_t frames, double seconds) const;

    SdlGameOptions options_;
    Runtime runtime_;
    Video video_;
    SdlAssets assets_;
    SdlAudio audio_;
    TextPainter text_;
    FramePainter painter_;
    std::unique_ptr<Engine> engine_;
    std::int64_t frames_ = 0;
    std::int64_t drawn_ = 0;
};

} // namespace platform::sdl
