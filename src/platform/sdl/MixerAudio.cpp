#include "platform/sdl/MixerAudio.hpp"

#include <SDL_mixer.h>

#include <algorithm>

namespace platform::sdl {

MixerAudio::~MixerAudio() {
    if (state_ == State::Open) {
        Mix_HaltChannel(-1);
    }
}

void MixerAudio::attachDevice(bool open) {
    if (state_ != State::Waiting) {
        return;
    }
    state_ = open ? State::Open : State::Silent;
    std::vector<Pending> pending;
    pending.swap(pending_);
    if (!open) {
        return;
    }
    allocated_ = Mix_AllocateChannels(std::max(16, next_));
    // SDL_mixer does not say which device it opened; it is the only one this game opens, so
    // it is the one playing.
    for (SDL_AudioDeviceID id = 2; id < 16 && device_ == 0; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
            device_ = id;
        }
    }
    for (const Pending& p : pending) {
        play(p.channel, *p.clip);
    }
    setPaused(paused_);
}

int MixerAudio::openChannel() {
    if (!free_.empty()) {
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    const int channel = next_++;
    if (state_ == State::Open && next_ > allocated_) {
        allocated_ = Mix_AllocateChannels(std::max(16, allocated_ * 2));
    }
    return channel;
}

void MixerAudio::closeChannel(int channel) {
    stop(channel);
    free_.push_back(channel);
}

void MixerAudio::play(int channel, const AudioClip& clip) {
    if (state_ == State::Waiting) {
        // A channel plays one clip at a time: the newest replaces what waited before it.
        std::erase_if(pending_, [channel](const Pending& p) { return p.channel == channel; });
        pending_.push_back({channel, &clip});
    } else if (state_ == State::Open && clip.handle != 0 && channel < allocated_) {
        if (deviceAsleep_) {
            SDL_PauseAudioDevice(device_, 0);
            deviceAsleep_ = false;
        }
        // Playing on a busy channel replaces what it was playing.
        Mix_PlayChannel(channel, reinterpret_cast<Mix_Chunk*>(clip.handle), 0);
    }
}

void MixerAudio::stop(int channel) {
    if (state_ == State::Waiting) {
        std::erase_if(pending_, [channel](const Pending& p) { return p.channel == channel; });
    } else if (state_ == State::Open && channel < allocated_) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudio::sleepIfSilent() {
    if (state_ == State::Open && device_ != 0 && !deviceAsleep_ && Mix_Playing(-1) == 0) {
        SDL_PauseAudioDevice(device_, 1);
        deviceAsleep_ = true;
    }
}

void MixerAudio::setPaused(bool paused) {
    paused_ = paused;
    if (state_ != State::Open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

} // namespace platform::sdl
