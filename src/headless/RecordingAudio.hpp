#pragma once

#include "engine/Audio.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace platform::headless {

// An audio output that plays nothing and remembers what it was asked to play: the latest plays
// only, so that a simulation of any length does not grow with it.
class RecordingAudio : public AudioOutput {
public:
    // A few matches' worth of sounds, far more than any test looks at.
    static constexpr std::size_t kKeptPlays = 1024;

    struct Played {
        std::string clip;
        int channel;
        // Counts every play since the start (or the last clear), kept or not.
        std::uint64_t order;
    };

    int openChannel() override { return nextChannel_++; }
    void closeChannel(int) override {}
    void play(int channel, const AudioClip& clip) override {
        if (played_.size() == kKeptPlays) {
            played_.pop_front();
        }
        played_.push_back({clip.name, channel, plays_++});
    }
    void stop(int) override {}
    void setPaused(bool paused) override { paused_ = paused; }

    // The kept plays, oldest first.
    const std::deque<Played>& played() const { return played_; }
    bool paused() const { return paused_; }
    void clear() {
        played_.clear();
        plays_ = 0;
    }

private:
    int nextChannel_ = 0;
    bool paused_ = false;
    std::uint64_t plays_ = 0;
    std::deque<Played> played_;
};

} // namespace platform::headless
