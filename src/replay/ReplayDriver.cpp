/*
 * Plays a recording back through an engine and compares state hashes on the way. The constructor
 * puts the engine in the recorded start state, then the caller repeats step() until it returns
 * false; each step feeds in the events of one frame, runs it with the recorded delta and checks a
 * hash if one was taken there. next_ only moves forward, so events have to be in frame order. The
 * first difference fills mismatch_ and ends the replay.
 */
#include "replay/ReplayDriver.hpp"

#include "engine/Engine.hpp"
#include "replay/StateHash.hpp"

namespace zarvo::replay {

platform::headless::HeadlessOptions headlessOptionsFor(const Recording& recording,
                                                       const std::filesystem::path& assetDir) {
    platform::headless::HeadlessOptions options;
    options.assetDir = assetDir;
    options.seed = recording.seed;
    options.screen = {recording.screenWidth, recording.screenHeight};
    // Only a focus change that stopped the game was recorded (a phone's), so each one replayed
    // must stop it again.
    options.pauseWhenUnfocused = true;
    return options;
}

ReplayDriver::ReplayDriver(platform::Engine& engine, const Recording& recording)
    : engine_(engine), recording_(recording), table_(engine) {
    if (!engine_.sceneManager().hasScene(recording_.scene)) {
        throw ReplayFileError("the replay starts in scene " + quotedWord(recording_.scene) +
                              ", which this game does not have");
    }
    // Settings go in before the scene loads, so that it starts with the recorded values.
    engine_.settings().setInts(recording_.settings);
    engine_.sceneManager().loadNow(recording_.scene);
    // With no frames step() returns false at once, so the end is compared here.
    if (recording_.frames == 0 && !recording_.cut) {
        check(recording_.endHash, "the start (no frame ran)");
    }
}

bool ReplayDriver::step() {
    if (mismatch_ || frame_ >= recording_.frames) {
        return false;
    }
    // Raised before the events are matched, because recorded frames count from 1.
    ++frame_;
    const auto& events = recording_.events;
    // What came before this frame and what it handled.
    for (; next_ < events.size() && events[next_].frame == frame_ &&
           events[next_].kind != ReplayEvent::Kind::Hash;
         ++next_) {
        const ReplayEvent& e = events[next_];
        switch (e.kind) {
        case ReplayEvent::Kind::Delta:
            // Stays in force for later frames until another Delta comes.
            delta_ = e.delta;
            break;
        case ReplayEvent::Kind::Background:
            engine_.setInBackground(e.inBackground);
            break;
        case ReplayEvent::Kind::Focus:
            engine_.setFocused(e.focused);
            break;
        case ReplayEvent::Kind::Screen:
            engine_.setScreen(e.screen);
            break;
        case ReplayEvent::Kind::Pointer:
            engine_.pushPointer(e.pointer);
            break;
        case ReplayEvent::Kind::Back:
            engine_.pushBack();
            break;
        // Not reached, as the loop stops at a hash: that is compared after the frame has run.
        case ReplayEvent::Kind::Hash:
            break;
        }
    }
    engine_.frame(delta_);
    if (next_ < events.size() && events[next_].frame == frame_ &&
        events[next_].kind == ReplayEvent::Kind::Hash) {
        const ReplayEvent& e = events[next_++];
        check(e.hash,
              "second " + std::to_string(e.second) + " (frame " + std::to_string(frame_) + ")");
    }
    if (mismatch_) {
        return false;
    }
    // The end is looked at before the quit: with 100 frames recorded, a game that quits at frame
    // 100 is judged by its state alone, and one that quits at 99 is a mismatch.
    if (frame_ == recording_.frames) {
        // A cut recording ends on its last hash, just compared.
        if (!recording_.cut) {
            check(recording_.endHash, "the end (frame " + std::to_string(frame_) + ")");
        }
        return false;
    }
    if (engine_.application().quitRequested()) {
        mismatch_ = "the game quit at frame " + std::to_string(frame_) +
                    ", the recording goes on to frame " + std::to_string(recording_.frames);
        return false;
    }
    return true;
}

void ReplayDriver::check(std::uint64_t recorded, const std::string& when) {
    const std::uint64_t now = stateHash(engine_, table_.view());
    if (now == recorded) {
        ++matched_;
        return;
    }
    mismatch_ = "the game went another way by " + when + ": state " + hashText(now) +
                ", recorded " + hashText(recorded);
}

} // namespace zarvo::replay
