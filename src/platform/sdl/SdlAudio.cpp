/*
 * Feeds an SDL audio device from the mixer through a callback on SDL's audio thread. Playing,
 * unpausing and attachDevice() lead to wakeDevice(), which opens the device if there is a sound to
 * hear; sleepIfSilent() closes it again. The mixer is shared with the callback, so it is changed
 * under Lock while a device is open. A device that fails to open turns the state to Silent for
 * good.
 */
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace platform::sdl {

namespace {

// Buffers of silence given after the last sound before the device may close: what the driver
// still holds of the sound has been heard by then (SDL's drivers hold one or two).
constexpr int kTailBuffers = 3;
constexpr double kBufferSeconds = static_cast<double>(MixFormat::kBufferFrames) / MixFormat::kRate;

} // namespace

SdlAudio::Lock::Lock(SDL_AudioDeviceID device) : device_(device) {
    // Id 0 means no device and so no callback running, and the mixer can be used without a lock.
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
}

SdlAudio::Lock::~Lock() {
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
}

void SdlAudio::fill(void* audio, Uint8* stream, int bytes) {
    // SDL holds the device's lock around this call.
    static_cast<SdlAudio*>(audio)->mixer_.mix(stream, bytes);
}

void SdlAudio::attachDevice(bool available) {
    if (state_ != State::Waiting) {
        return;
    }
    state_ = available ? State::Ready : State::Silent;
    if (available) {
        wakeDevice();
    } else {
        mixer_.stopAll();
    }
}

void SdlAudio::wakeDevice() {
    // The mixer is read without a lock here, which holds because the test of device_ comes first:
    // past it no callback exists.
    if (state_ != State::Ready || device_ != 0 || mixer_.paused() || !mixer_.hasSound()) {
        return;
    }
    SDL_AudioSpec want{};
    want.freq = MixFormat::kRate;
    want.format = MixFormat::kSample;
    want.channels = MixFormat::kChannels;
    want.samples = MixFormat::kBufferFrames;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        state_ = State::Silent;
        mixer_.stopAll();
        return;
    }
    // SDL opens a device paused; the callback starts with this call.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::sleepIfSilent() {
    if (device_ == 0) {
        return;
    }
    bool silent = false;
    {
        const Lock lock(device_);
        silent = mixer_.paused() || (!mixer_.hasSound() && mixer_.silentBuffers() >= kTailBuffers);
    }
    // The lock's block has ended by now, so the device is not closed while held, nor unlocked
    // after it is gone.
    if (silent) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

double SdlAudio::secondsUntilSilent() const {
    if (device_ == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const Lock lock(device_);
    if (mixer_.paused()) {
        return 0.0;
    }
    // A playing sound still has the whole tail of 3 buffers ahead; with 2 silent buffers already
    // mixed 1 remains, and after 3 or more none.
    const int tail =
        mixer_.hasSound() ? kTailBuffers : std::max(0, kTailBuffers - mixer_.silentBuffers());
    return mixer_.secondsLeft() + tail * kBufferSeconds;
}

int SdlAudio::openChannel() {
    if (!free_.empty()) {
        // The channel closed last is reused first: after closing 2 and then 5, the next one opened
        // is 5.
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    return next_++;
}

void SdlAudio::closeChannel(int channel) {
    stop(channel);
    free_.push_back(channel);
}

void SdlAudio::play(int channel, const AudioClip& clip) {
    if (state_ == State::Silent || clip.handle == 0) {
        return;
    }
    {
        // Before attachDevice() the mixer takes the clip too and holds it until a device opens.
        const Lock lock(device_);
        mixer_.play(channel, *reinterpret_cast<const Samples*>(clip.handle));
    }
    wakeDevice();
}

void SdlAudio::stop(int channel) {
    const Lock lock(device_);
    mixer_.stop(channel);
}

void SdlAudio::setPaused(bool paused) {
    {
        const Lock lock(device_);
        mixer_.setPaused(paused);
    }
    if (!paused) {
        wakeDevice();
    }
}

} // namespace platform::sdl
