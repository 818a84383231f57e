/*
 * Drives an engine in steps of fixed length with made-up pointer events. The constructor settles
 * the data folder before it builds the engine on the assets, audio and ads held here. Taps turn
 * world or canvas points into screen pixels, queue a press and a release, and run one frame.
 */
#include "headless/HeadlessGame.hpp"

#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace platform::headless {

namespace {

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so `pattern` is the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

} // namespace

// A temporary folder is made only when no folder is given and keepNothing is off. dataDir_ reads
// ownsDataDir_, so that member must be declared before it.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)), ownsDataDir_(options_.dataDir.empty() && !options_.keepNothing),
      dataDir_(ownsDataDir_ ? makeTempFolder() : options_.dataDir), assets_(options_.assetDir) {
    EngineConfig config;
    config.screen = options_.screen;
    config.dataDir = dataDir_;
    // A folder of its own goes with the game: nobody needs it to survive a crash.
    config.dataSync = ownsDataDir_ ? Sync::none : Sync::durable;
    config.seed = options_.seed;
    config.echoLog = options_.echoLog;
    config.pauseWhenUnfocused = options_.pauseWhenUnfocused;
    engine_ = std::make_unique<Engine>(config, assets_, audio_, ads_);
}

HeadlessGame::~HeadlessGame() {
    // The engine goes first, while its folder and the members it was given still exist.
    engine_.reset();
    if (ownsDataDir_) {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

Scene& HeadlessGame::scene() {
    Scene* s = engine_->scene();
    if (!s) {
        throw std::logic_error("no scene is loaded");
    }
    return *s;
}

void HeadlessGame::resize(Screen screen) {
    engine_->setScreen(screen);
}

void HeadlessGame::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->frame(options_.step);
        if (afterFrame) {
            afterFrame();
        }
    }
}

void HeadlessGame::run(double seconds) {
    // Rounded, not cut: 0.3 seconds in steps of 0.1 divides to just under 3 in doubles, and
    // cutting would lose a frame.
    step(static_cast<int>(std::lround(seconds / options_.step)));
}

void HeadlessGame::pressScreen(Vec2 pixels, int finger) {
    engine_->pushPointer({finger, pixels, PointerEvent::Phase::Down});
}

void HeadlessGame::releaseScreen(Vec2 pixels, int finger) {
    engine_->pushPointer({finger, pixels, PointerEvent::Phase::Up});
}

void HeadlessGame::tapScreen(Vec2 pixels, int finger) {
    pressScreen(pixels, finger);
    releaseScreen(pixels, finger);
    step();
}

void HeadlessGame::tapWorld(Vec2 world, int finger) {
    tapScreen(engine_->worldToScreen(world), finger);
}

void HeadlessGame::tapCanvas(Vec2 canvasPoint, int finger) {
    tapScreen(canvasToScreen(canvasPoint), finger);
}

Vec2 HeadlessGame::canvasToScreen(Vec2 canvasPoint) {
    for (const auto& o : scene().objects()) {
        if (o->getComponent<Canvas>()) {
            // The point is taken in the canvas object's own space; w = 1 lets the object's
            // position count. The first canvas found is used.
            const Vec3 world = Vec3(o->worldMatrix() * Vec4(canvasPoint, 0.0f, 1.0f));
            return engine_->worldToScreen({world.x, world.y});
        }
    }
    throw std::logic_error("the scene has no canvas");
}

} // namespace platform::headless
