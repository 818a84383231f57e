#pragma once

#include "platform/Audio.hpp"

#include <cstdint>
#include <vector>

namespace platform::sdl {

// One SDL_mixer channel per audio source. The device opens after the game's first frame;
// what is played until then waits for it. With no audio device it plays nothing and never
// fails.
class MixerAudio : public AudioOutput {
public:
    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    // The device has opened (or there is none): play what waited for it, or forget it.
    void attachDevice(bool open);
    // Nothing happens on screen: when nothing plays either, stop the mixer thread until the
    // next sound (it would mix silence 40 times a second).
    void sleepIfSilent();

    int openChannel() override;
    void closeChannel(int channel) override;
    void play(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setPaused(bool paused) override;

private:
    enum class State { Waiting, Open, Silent };
    struct Pending {
        int channel;
        const AudioClip* clip;
    };

    State state_ = State::Waiting;
    bool paused_ = false;
    std::uint32_t device_ = 0; // SDL's id of the mixer's device; 0: not known
    bool deviceAsleep_ = false;
    int allocated_ = 0;
    int next_ = 0;
    std::vector<int> free_;
    std::vector<Pending> pending_; // one per channel, while waiting for the device
};

} // namespace platform::sdl
