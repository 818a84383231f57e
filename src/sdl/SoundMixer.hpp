#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

// The one format of the game's sound: every clip is converted to it when it loads, and the
// device plays it (SDL converts on the way when the hardware wants another).
struct MixFormat {
    static constexpr int kRate = 44100;
    static constexpr SDL_AudioFormat kSample = AUDIO_S16SYS;
    static constexpr int kChannels = 2;
    static constexpr int kFrameBytes = 2 * kChannels;
    // Sample frames the device asks for at a time: 23 ms.
    static constexpr int kBufferFrames = 1024;
};

// A clip's samples in the mix format.
using Samples = std::vector<std::uint8_t>;

// Adds up the sounds of the game's audio sources, one sound at a time per voice, into buffers
// of the mix format. It knows nothing of a device: whoever calls it from the audio thread holds
// the lock.
class SoundMixer {
public:
    // Plays from its start, on a voice numbered from 0; what the voice played stops.
    void play(int voice, const Samples& sound);
    void stop(int voice);
    void stopAll();
    // A paused mixer gives silence and keeps every sound where it was.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // Whether some voice still has samples to give, paused or not.
    bool hasSound() const;
    // Real seconds of sound left on the longest-playing voice.
    double secondsLeft() const;
    // Buffers given since the last sample of any sound went out: the device has played a
    // sound out once it has asked for as many buffers as it holds.
    int silentBuffers() const { return silentBuffers_; }

    // Fills `out` with the next `bytes` of the mix (whole sample frames) and moves on.
    void mix(std::uint8_t* out, int bytes);

private:
    struct Voice {
        const Samples* sound = nullptr;
        std::size_t at = 0; // bytes given so far
    };

    std::vector<Voice> voices_;
    bool paused_ = false;
    int silentBuffers_ = 0;
};

} // namespace platform::sdl
