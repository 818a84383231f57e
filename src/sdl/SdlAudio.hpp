#pragma once

#include "engine/Audio.hpp"
#include "sdl/SoundMixer.hpp"

#include <vector>

struct SDL_mutex;
struct SDL_cond;
struct SDL_Thread;

namespace platform::sdl {

// The game's sound on SDL's audio device, added up by our own small mixer: one clip at a time
// per audio source. The device is open only while there is something to hear: SDL's audio
// thread wakes for every buffer, silent or not, and a driver's own thread (ALSA's hotplug watch)
// runs while SDL's audio is started. A keeper thread of ours starts, opens, closes and stops
// them, as each can take from a millisecond to two seconds (a sound server draining its
// buffer), which the game's frames must not wait for; where no thread can start
// the game's thread does it. Nothing opens before the game's first frame is up (attachDevice);
// what is played meanwhile starts then. Without an audio device the game plays silent and
// nothing fails.
class SdlAudio : public AudioOutput {
public:
    SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    // Waits for the keeper to close the device.
    ~SdlAudio() override;

    // The first frame is up: from now on sounds open the device as they need it, and what was
    // played meanwhile starts.
    void attachDevice();
    // The game is still: if nothing is to be heard any more, the device closes.
    void sleepIfSilent();
    // Real seconds until sleepIfSilent() can close the device; infinity when it is closed or
    // closing.
    double secondsUntilSilent() const;

    // What the keeper has done so far: the device is open; no device could open, so the game
    // plays silent from now on.
    bool deviceOpen() const;
    bool playsSilent() const;

    int openChannel() override;
    void closeChannel(int channel) override;
    // `clip` comes from the SDL backend's assets: its handle is its samples.
    void play(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setPaused(bool paused) override;

private:
    // Holds lock_ for its lifetime.
    class Lock {
    public:
        explicit Lock(SDL_mutex* mutex);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        SDL_mutex* mutex_;
    };

    static void fill(void* audio, unsigned char* stream, int bytes);
    // The keeper thread: answers every change of wantOpen_ until the game ends.
    static int keep(void* audio);
    // Opens or closes `device` as wantOpen_ asks, without the lock held.
    void answer(SDL_AudioDeviceID& device);
    // Without a keeper thread, answers here.
    void keepHere();
    // With lock_ held: asks for the device if there is something to hear.
    void wakeDevice();
    // With lock_ held: the keeper looks again at what is asked of it.
    void tellKeeper();

    SDL_mutex* lock_ = nullptr;
    SDL_cond* changed_ = nullptr; // wantOpen_, open_, silent_ or quit_ changed
    SDL_Thread* keeper_ = nullptr;
    // Under lock_: the mixer is shared with SDL's audio thread, the rest with the keeper.
    SoundMixer mixer_;
    bool wantOpen_ = false;
    bool open_ = false;
    bool silent_ = false;
    bool quit_ = false;
    // The game's thread alone.
    bool attached_ = false;
    bool threadless_ = false;
    SDL_AudioDeviceID hereDevice_ = 0; // the device, when there is no keeper thread
    int next_ = 0;
    std::vector<int> free_;
};

} // namespace platform::sdl
