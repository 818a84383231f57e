#pragma once

#include "engine/Ads.hpp"
#include "engine/Engine.hpp"
#include "engine/RenderList.hpp"
#include "sdl/EventPump.hpp"
#include "sdl/FramePacer.hpp"
#include "sdl/FramePainter.hpp"
#include "sdl/ReadableWake.hpp"
#include "sdl/Runtime.hpp"
#include "sdl/SdlAssets.hpp"
#include "sdl/SoundDevice.hpp"
#include "sdl/TextPainter.hpp"
#include "sdl/Video.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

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
    // The local stand-in ads (banners and a full-screen panel drawn by the game) instead of the
    // shipped SDK, which has no fill: for trying the ad flow by hand.
    bool localAds = false;
    // Whether the first frame on screen starts the sound (startSound); a page starts it in a
    // task of its own, as making a browser's audio context takes a while.
    bool soundAfterFirstFrame = true;
};

// The game in an SDL window: events in, a frame of the engine, the picture out, then sleep to
// the frame target. A frame whose picture did not change is not drawn again. The desktop runs
// its own loop (run); a browser calls frame() once per display frame instead.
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
    EventPump& events() { return *events_; }
    SdlAssets& assets() { return assets_; }

    // Runs until the game quits, the window closes or a limit of the options is reached.
    void run();
    // A still screen sleeps until its next event: this descriptor turning readable (a stop
    // signal's pipe) wakes it too, for a frame in which afterFrame can see why.
    void wakeWhenReadable(int fd) { wake_ = std::make_unique<ReadableWake>(fd); }
    // One frame: the waiting events, the engine's frame and the picture. False when the run is
    // over: the game quit, the window closed or a limit of the options was reached. Where the
    // pictures are drawn in steps (SdlAssets::drawFor) and the frame asked for some, its picture
    // waits (the first frame of a run shows the scene's ground meanwhile): the next call, once
    // they are drawn, shows it without running the engine again.
    bool frame();
    // What the end of a run leaves: the screenshot and the timing line the options ask for.
    void finish();

    // The points (in the game's pixels) where fingers and the mouse went down in the latest
    // frame that handled any, that frame's number, and how many went down in all; a test hook
    // reads them.
    struct Presses {
        std::uint64_t frame = 0;
        std::vector<Vec2> points;
        std::uint64_t total = 0;
    };
    const Presses& lastPresses() const { return presses_; }

    // Called after every frame of the engine, before drawing; the rule watch and the match
    // simulator look at the game through it. On a still screen frames that would change nothing
    // are not run, unless `watcherPlays`: a watcher that taps (the simulator's bots, which count
    // frames and game time) gets every frame at the frame rate.
    std::function<void()> afterFrame;
    bool watcherPlays = false;
    // Runs the engine for one display frame of `delta` seconds in place of a frame of that
    // length: an online match steps the engine in fixed steps, as many as it may. Set, the
    // screen never sleeps.
    std::function<void(double delta)> runEngine;

    std::int64_t framesRun() const { return frames_; }
    // Frames of the scene drawn (its ground shown while it waits for pictures is not one).
    std::int64_t framesDrawn() const { return drawn_; }
    // Lets the sound use the device, which it does by itself once the first frame is on screen
    // (so that starting a sound server does not compete with the picture), unless the options
    // leave it to the caller (soundAfterFirstFrame false). What played meanwhile starts then.
    void startSound();

private:
    // The first frame presented, of the scene or its ground: the timing line says when.
    void tellFirstPresent();
    // Nothing is on screen yet and the scene waits for pictures still to be drawn: the colour
    // its camera clears to is shown meanwhile, and the scene, whole, once they are drawn (no
    // picture of it shows before the rest of it).
    void showGround(const RenderList::View& view);
    // Drawing in steps, a frame waits for the pictures it draws: one still to be drawn ahead is
    // asked for now. The run's first frame waits for no others: what its scene asked for and
    // does not show yet (a page opened later) is drawn ahead, so that the first scene shows
    // sooner; any later frame waits for every picture asked for, as a scene that comes with a
    // fade waits on it for all its cards.
    void waitOnlyForWhatIsDrawn(const RenderList& list);
    // Says once, in one line, that there is no sound device, when the sound has found out.
    void tellIfSilent();
    double frameRate(bool inBackground) const;
    // The desktop loop's sleep until the next frame: one frame period while anything moves; on
    // a still screen until the engine's next timed change, the end of the sound playing, an
    // event or the run's time limit, whichever comes first.
    void waitForNextFrame();
    bool limitReached(std::int64_t frames, double seconds) const;
    // The waiting events and the engine's frame; false when the run is over.
    bool runEngineFrame();

    SdlGameOptions options_;
    Runtime runtime_;
    Video video_;
    SdlAssets assets_;
    SoundDevice audio_;
    // The ad SDK: one with no fill on the desktop and in a browser (or the local stand-in); a
    // phone's own SDK, behind the same interface, takes its place there (docs/android.md).
    std::unique_ptr<Ads> ads_;
    TextPainter text_;
    FramePainter painter_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EventPump> events_;
    std::unique_ptr<ReadableWake> wake_;
    FramePacer pacer_;
    FramePacer::Clock::time_point start_;
    // Each frame's list is built into the same storage, and the one on screen is kept to be
    // compared with: an unchanged picture is not drawn again.
    RenderListBuilder lists_;
    RenderList shown_;
    bool drewLast_ = false;  // whether the latest frame changed the picture
    bool showDue_ = false;   // the engine's latest frame waits for its pictures to be shown
    bool presented_ = false; // a frame, of the scene or its ground, is on screen
    bool toldSilent_ = false;
    Presses presses_;
    std::int64_t frames_ = 0;
    std::int64_t drawn_ = 0;
};

} // namespace platform::sdl
