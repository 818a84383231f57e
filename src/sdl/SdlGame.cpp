#include "sdl/SdlGame.hpp"

#include "ads/LocalAds.hpp"
#include "ads/NoFillAds.hpp"
#include "engine/RenderList.hpp"
#include "engine/Scene.hpp"
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <utility>

namespace platform::sdl {

namespace {

constexpr double kBackgroundRate = 10.0; // nothing moves, but events must still be heard

VideoOptions withOffscreen(VideoOptions video, bool offscreen) {
    video.software = video.software || offscreen;
    return video;
}

// Phones cover the table with their own screens when the window loses the focus.
bool onAPhone() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

std::unique_ptr<Ads> makeAds(bool local) {
    if (local) {
        return std::make_unique<LocalAds>();
    }
    return std::make_unique<NoFillAds>();
}

// The timing lines' clock reading.
long long sinceEpochNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               FramePacer::Clock::now().time_since_epoch())
        .count();
}

} // namespace

SdlGame::SdlGame(SdlGameOptions options)
    : options_(std::move(options)), runtime_(options_.offscreen),
      video_(withOffscreen(options_.video, options_.offscreen)),
      assets_(video_.renderer(), options_.assetDir), ads_(makeAds(options_.localAds)),
      text_(video_.renderer(), kFontPath, [this] { return assets_.open(kFontPath); }),
      painter_(video_.renderer(), text_, video_.screen()) {
    EngineConfig config;
    config.screen = video_.screen();
    config.dataDir = options_.dataDir;
    config.seed = options_.seed;
    config.echoLog = true;
    config.pauseWhenUnfocused = onAPhone();
    engine_ = std::make_unique<Engine>(config, assets_, audio_, *ads_);
    events_ = std::make_unique<EventPump>(*engine_);
}

SdlGame::~SdlGame() = default;

double SdlGame::frameRate(bool inBackground) const {
    const Application& app = engine_->application();
    double rate = app.targetFrameRate() > 0 ? app.targetFrameRate() : 60.0;
    if (app.vSyncCount() > 0) {
        rate = static_cast<double>(video_.refreshRate()) / app.vSyncCount();
    }
    return inBackground ? std::min(rate, kBackgroundRate) : rate;
}

void SdlGame::startSound() {
    audio_.attachDevice();
}

void SdlGame::tellIfSilent() {
    // The sound's keeper finds out when the first sound tries to open the device. Offscreen runs
    // show nobody anything either: only a player needs to be told.
    if (!toldSilent_ && audio_.playsSilent()) {
        toldSilent_ = true;
        if (!options_.offscreen) {
            std::cerr << "zarvo: no sound device found; playing without sound" << std::endl;
        }
    }
}

void SdlGame::waitForNextFrame() {
    const double rate = frameRate(events_->inBackground());
    // A run of so many frames runs them all at the frame rate, still or not.
    // Pictures being drawn ahead come in over the next frames.
    double still = watcherPlays || runEngine || options_.frames || assets_.drawingAhead()
                       ? 0.0
                       : engine_->stillFor();
    if (still <= 1.0 / rate) {
        pacer_.sleepUntilDue(rate);
        return;
    }
    // Nothing changes for a while: the sound device goes to sleep once the last sound has played
    // out, and so does the game, until then at the latest.
    audio_.sleepIfSilent();
    still = std::min(still, audio_.secondsUntilSilent());
    if (options_.seconds) {
        const double elapsed =
            std::chrono::duration<double>(FramePacer::Clock::now() - start_).count();
        still = std::min(still, *options_.seconds - elapsed);
    }
    events_->wait(still);
    pacer_.resync();
}

bool SdlGame::limitReached(std::int64_t frames, double seconds) const {
    return (options_.frames && frames >= *options_.frames) ||
           (options_.seconds && seconds >= *options_.seconds);
}

bool SdlGame::runEngineFrame() {
    if (frames_ == 0) {
        // The run's time starts with its first frame, not with the start-up before it.
        pacer_.restart();
        start_ = FramePacer::Clock::now();
    }
    events_->poll();
    if (events_->closeRequested()) {
        return false;
    }
    if (video_.followWindow()) {
        // The window or the page took another shape: the game lays itself out again.
        painter_.setScreen(video_.screen());
        engine_->setScreen(video_.screen());
    }
    if (events_->takeReturnFromBackground()) {
        // The time spent away (Android holds the whole loop meanwhile, a browser stops calling)
        // is not the game's.
        pacer_.restart();
    }
    if (auto downs = events_->takeDowns(); !downs.empty()) {
        presses_.total += downs.size();
        presses_.frame = engine_->frameCount() + 1;
        presses_.points = std::move(downs);
    }
    if (runEngine) {
        runEngine(pacer_.tick());
    } else {
        engine_->frame(pacer_.tick());
    }
    if (afterFrame) {
        afterFrame();
    }
    if (engine_->application().quitRequested()) {
        return false;
    }
    video_.setVSync(engine_->application().vSyncCount() > 0);
    return true;
}

bool SdlGame::frame() {
    if (!showDue_ && !runEngineFrame()) {
        return false;
    }
    if (assets_.finishLoading()) {
        // The time a scene waited for its pictures to be drawn is not the game's either.
        pacer_.restart();
    }
    const RenderList& list = lists_.build(*engine_);
    if (assets_.drawsInSteps() && assets_.picturesToDraw()) {
        waitOnlyForWhatIsDrawn(list);
    }
    if (assets_.picturesPending()) {
        showDue_ = true;
        if (!presented_) {
            showGround(list.view);
        }
        return true;
    }
    if (std::exchange(showDue_, false)) {
        pacer_.restart();
    }
    const bool exposed = events_->takeRedrawRequest();
    drewLast_ = drawn_ == 0 || list != shown_ || exposed;
    if (drewLast_) {
        painter_.draw(list);
        video_.present();
        shown_ = list;
        tellFirstPresent();
        if (++drawn_ == 1) {
            if (options_.timing) {
                std::cerr << "zarvo: the scene's first frame presented at " << sinceEpochNs()
                          << " ns" << std::endl;
            }
            if (options_.soundAfterFirstFrame) {
                startSound();
            }
        }
    }
    tellIfSilent();
    ++frames_;
    const double elapsed = std::chrono::duration<double>(FramePacer::Clock::now() - start_).count();
    return !limitReached(frames_, elapsed);
}

void SdlGame::tellFirstPresent() {
    if (!std::exchange(presented_, true) && options_.timing) {
        std::cerr << "zarvo: first frame presented at " << sinceEpochNs() << " ns" << std::endl;
    }
}

void SdlGame::waitOnlyForWhatIsDrawn(const RenderList& list) {
    std::vector<const Sprite*> drawn;
    const auto take = [&drawn](const std::vector<RenderList::Quad>& quads) {
        for (const RenderList::Quad& q : quads) {
            if (q.sprite) {
                drawn.push_back(q.sprite);
            }
        }
    };
    take(list.world);
    take(list.canvas.images);
    take(list.overlay.images);
    for (const Sprite* sprite : drawn) {
        if (sprite->texture == 0) {
            assets_.sprite(sprite->name); // one still to be drawn ahead is wanted now
        }
    }
    if (drawn_ == 0) {
        assets_.deferAllBut(drawn);
    }
}

void SdlGame::showGround(const RenderList::View& view) {
    RenderList ground;
    ground.view = view;
    painter_.draw(ground);
    video_.present();
    tellFirstPresent();
}

void SdlGame::run() {
    while (frame()) {
        waitForNextFrame();
    }
    finish();
}

void SdlGame::finish() {
    if (!options_.screenshot.empty()) {
        assets_.finishLoading();
        painter_.draw(lists_.build(*engine_));
        video_.saveScreenshot(options_.screenshot);
    }
    if (options_.timing) {
        std::cerr << "zarvo: " << frames_ << " frames, " << drawn_ << " drawn" << std::endl;
    }
}

} // namespace platform::sdl
