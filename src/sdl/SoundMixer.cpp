/*
 * Voices hold a pointer into the caller's clip and a byte position; mix adds the next stretch of
 * each clip to the buffer and frees a voice at its clip's end. A clip must therefore outlive its
 * playing.
 */
#include "sdl/SoundMixer.hpp"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

void SoundMixer::play(int voice, const Samples& sound) {
    const auto v = static_cast<std::size_t>(voice);
    if (v >= voices_.size()) {
        voices_.resize(v + 1);
    }
    voices_[v] = {&sound, 0};
}

void SoundMixer::stop(int voice) {
    if (static_cast<std::size_t>(voice) < voices_.size()) {
        voices_[static_cast<std::size_t>(voice)] = {};
    }
}

void SoundMixer::stopAll() {
    voices_.clear();
}

bool SoundMixer::hasSound() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice& v) { return v.sound != nullptr; });
}

double SoundMixer::secondsLeft() const {
    std::size_t most = 0;
    for (const Voice& v : voices_) {
        if (v.sound) {
            most = std::max(most, v.sound->size() - v.at);
        }
    }
    // Bytes left over bytes per second, 4 * 44100 = 176400: 88200 bytes make 0.5 s.
    return static_cast<double>(most) / (MixFormat::kFrameBytes * MixFormat::kRate);
}

void SoundMixer::mix(std::uint8_t* out, int bytes) {
    std::memset(out, 0, static_cast<std::size_t>(bytes)); // silence of signed samples
    // Returns before positions and silentBuffers_ move, so a pause counts no silent buffers.
    if (paused_) {
        return;
    }
    bool gave = false;
    for (Voice& v : voices_) {
        if (!v.sound) {
            continue;
        }
        const std::size_t n = std::min(static_cast<std::size_t>(bytes), v.sound->size() - v.at);
        SDL_MixAudioFormat(out, v.sound->data() + v.at, MixFormat::kSample, static_cast<Uint32>(n),
                           SDL_MIX_MAXVOLUME);
        v.at += n;
        gave = gave || n > 0;
        // With 4096-byte buffers a 5000-byte clip gives 4096, then 904, and its voice is free.
        if (v.at >= v.sound->size()) {
            v = {};
        }
    }
    silentBuffers_ = gave ? 0 : silentBuffers_ + 1;
}

} // namespace platform::sdl
