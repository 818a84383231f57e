#pragma once

#include "platform/Audio.hpp"
#include "platform/sdl/SoundMixer.hpp"

#include <SDL_audio.h>

#include <vector>

namespace platform::sdl {

// The game's sound on SDL's audio device, added up by our own small mixer: one clip at a time
// per audio source. The device opens when there is something to hear and closes when the game
// is still and nothing is heard, as its thread wakes for every buffer, silent or not. Nothing
// opens before the game's first frame is up (attachDevice); what is played meanwhile starts
// then. Without an audio device it plays nothing and never fails.
class SdlAudio : public AudioOutput {
public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // SDL's audio has started, or there is none: from now on sounds open the device as they
    // need it, and what was played meanwhile starts.
    void attachDevice(bool available);
    // The game is still: if nothing is to be heard any more, the device closes.
    void sleepIfSilent();
    // Real seconds until sleepIfSilent() can close the device; infinity while it is closed.
    double secondsUntilSilent() const;
    bool deviceOpen() const { return device_ != 0; }

    int openChannel() override;
    void closeChannel(int channel) override;
    // `clip` comes from the SDL backend's assets: its handle is its samples.
    void play(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setPaused(bool paused) override;

private:
    enum class State { Waiting, Ready, Silent };

    // Holds the audio thread off while the mixer changes; nothing to hold while closed.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        SDL_AudioDeviceID device_;
    };

    static void fill(void* audio, Uint8* stream, int bytes);
    // Opens the device if there is something to hear; with no device the game plays silent.
    void wakeDevice();

    State state_ = State::Waiting;
    SDL_AudioDeviceID device_ = 0;
    SoundMixer mixer_;
    int next_ = 0;
    std::vector<int> free_;
};

} // namespace platform::sdl
