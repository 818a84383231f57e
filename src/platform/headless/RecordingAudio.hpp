/*
 * Hands out channel numbers from 0 upwards without reusing closed ones, and logs each play request
 * by clip name and channel. Stopping or pausing leaves the log as it is, and requests made while
 * paused are logged too.
 */
#pragma once

#include "platform/Audio.hpp"

#include <string>
#include <vector>

namespace platform::headless {

// An audio output that plays nothing and remembers what it was asked to play.
class RecordingAudio : public AudioOutput {
public:
    struct Played {
        std::string clip;
        int channel;
        std::uint64_t order;
    };

    int openChannel() override { return nextChannel_++; }
    void closeChannel(int) override {}
    void play(int channel, const AudioClip& clip) override {
        // The order is the log's size before the push, so it restarts at 0 after clear().
        played_.push_back({clip.name, channel, played_.size()});
    }
    void stop(int) override {}
    void setPaused(bool paused) override { paused_ = paused; }

    const std::vector<Played>& played() const { return played_; }
    bool paused() const { return paused_; }
    void clear() { played_.clear(); }

private:
    int nextChannel_ = 0;
    bool paused_ = false;
    std::vector<Played> played_;
};

} // namespace platform::headless
