/*
 * Turns what the engine reports to its observer into lines of a replay file. Changes between
 * frames are held in background_ and screens_ until frameHandled() runs for the next frame, which
 * writes them ahead of that frame's own input, so the file stays in the order a replay applies it.
 * finish() unhooks the observer and closes the file with a state hash; the destructor calls it
 * too.
 */
#include "replay/Recorder.hpp"

#include "engine/Engine.hpp"
#include "replay/StateHash.hpp"

#include <cmath>
#include <stdexcept>

namespace zarvo::replay {

namespace {

Recording startOf(platform::Engine& engine, std::uint32_t seed, const std::string& scene) {
    if (engine.scene() || engine.frameCount() > 0) {
        throw std::logic_error("a recording starts before the first scene loads");
    }
    Recording start;
    start.seed = seed;
    start.screenWidth = engine.screen().width;
    start.screenHeight = engine.screen().height;
    start.scene = scene;
    start.settings = engine.settings().values();
    return start;
}

} // namespace

// startOf() is called as an argument, before the writer exists, so a run already under way throws
// without a file being made. The observer is set last, once the members are ready.
Recorder::Recorder(platform::Engine& engine, const std::filesystem::path& file, std::uint32_t seed,
                   const std::string& startScene)
    : engine_(engine), table_(engine), writer_(file, startOf(engine, seed, startScene)) {
    engine_.setObserver(this);
}

Recorder::~Recorder() {
    finish();
}

bool Recorder::finish() {
    if (finished_) {
        return true;
    }
    finished_ = true;
    engine_.setObserver(nullptr);
    // Changes still waiting in background_ have no frame to belong to and are left out, so the
    // hash must be the one from before them.
    return writer_.end(lastFrame_, background_.empty() ? stateHash(engine_, table_.view())
                                                       : stateBeforeBackground_);
}

void Recorder::backgroundChanged(std::uint64_t nextFrame, bool inBackground) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Background;
    e.frame = nextFrame;
    e.inBackground = inBackground;
    pauseChanged(e);
}

void Recorder::focusChanged(std::uint64_t nextFrame, bool focused) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Focus;
    e.frame = nextFrame;
    e.focused = focused;
    pauseChanged(e);
}

void Recorder::screenChanged(std::uint64_t nextFrame, platform::Screen screen) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Screen;
    e.frame = nextFrame;
    e.screen = screen;
    screens_.push_back(e);
}

void Recorder::pauseChanged(const ReplayEvent& e) {
    // Only the first change since the last frame takes the hash: a loss of focus followed by a
    // move to the background keeps the state from before both.
    if (background_.empty()) {
        stateBeforeBackground_ =
            stateHash(engine_, table_.view()); // the engine tells before it pauses
    }
    background_.push_back(e);
}

void Recorder::frameHandled(std::uint64_t frame, double delta,
                            const std::vector<platform::PointerEvent>& pointers, bool back) {
    ReplayEvent e;
    e.frame = frame;
    for (const ReplayEvent& b : background_) {
        writer_.write(b);
    }
    background_.clear();
    for (const ReplayEvent& s : screens_) {
        writer_.write(s);
    }
    screens_.clear();
    // delta_ starts at -1, so the first frame writes its delta; after that, sixty frames of equal
    // length add nothing.
    if (delta != delta_) {
        delta_ = delta;
        e.kind = ReplayEvent::Kind::Delta;
        e.delta = delta;
        writer_.write(e);
    }
    e.kind = ReplayEvent::Kind::Pointer;
    for (const platform::PointerEvent& p : pointers) {
        e.pointer = p;
        writer_.write(e);
    }
    if (back) {
        e.kind = ReplayEvent::Kind::Back;
        writer_.write(e);
    }
    seconds_ += delta;
    const auto second = static_cast<std::uint64_t>(std::floor(seconds_));
    // At most one hash a frame: four frames of 0.25 reach 1.0 and write second 1, while a first
    // frame of 2.5 writes second 2 alone.
    if (second > hashedSecond_) {
        hashedSecond_ = second;
        e.kind = ReplayEvent::Kind::Hash;
        e.second = second;
        e.hash = stateHash(engine_, table_.view());
        writer_.write(e);
    }
    lastFrame_ = frame;
}

} // namespace zarvo::replay
