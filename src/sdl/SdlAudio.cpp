/*
 * Mixes the game's sounds into SDL's audio callback and keeps the device open only while it is
 * wanted. The game's thread changes the mixer and sets wantOpen_ under lock_, then signals
 * changed_. The keeper thread compares that wish with the device it holds and opens or closes it
 * through answer(), which reports back in open_ and silent_. If no thread could start, keepHere()
 * makes the same call on the game's thread. Sounds played before attachDevice() stay in the mixer
 * until it asks for the device.
 */
#include "sdl/SdlAudio.hpp"

#include "sdl/QuietAlsa.hpp"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

// Buffers of silence given after the last sound before the device may close: what the driver
// still holds of the sound has been heard by then (SDL's drivers hold one or two).
constexpr int kTailBuffers = 3;
constexpr double kBufferSeconds = static_cast<double>(MixFormat::kBufferFrames) / MixFormat::kRate;

// Starts SDL's audio and opens its device, playing; 0 when there is none.
SDL_AudioDeviceID openDevice(void* audio, SDL_AudioCallback fill) {
#ifdef ZARVO_QUIET_ALSA
    static std::once_flag quieted; // the handler stays with the library
    std::call_once(quieted, quietAlsa);
#endif
    // SDL counts starts of a subsystem, so a successful one is paired with one quit: below when no
    // device opens, otherwise in closeDevice().
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return 0;
    }
    SDL_AudioSpec want{};
    want.freq = MixFormat::kRate;
    want.format = MixFormat::kSample;
    want.channels = MixFormat::kChannels;
    want.samples = MixFormat::kBufferFrames;
    want.callback = fill;
    want.userdata = audio;
    // No changes allowed: SDL converts to whatever the hardware plays.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL opens a device paused; the callback starts being called for sound only after this.
    SDL_PauseAudioDevice(device, 0);
    return device;
}

void closeDevice(SDL_AudioDeviceID device) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

SdlAudio::Lock::Lock(SDL_mutex* mutex) : mutex_(mutex) {
    if (mutex_) {
        SDL_LockMutex(mutex_);
    }
}

SdlAudio::Lock::~Lock() {
    if (mutex_) {
        SDL_UnlockMutex(mutex_);
    }
}

SdlAudio::SdlAudio() {
    lock_ = SDL_CreateMutex();
    changed_ = SDL_CreateCond();
    if (!lock_ || !changed_) {
        SDL_DestroyCond(changed_);
        SDL_DestroyMutex(lock_);
        throw std::runtime_error(std::string("cannot set up the sound: ") + SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    {
        // The lock must be released before the wait below, since the keeper needs it to see quit_.
        const Lock lock(lock_);
        quit_ = true;
        tellKeeper();
    }
    if (keeper_) {
        SDL_WaitThread(keeper_, nullptr);
    } else {
        // With quit_ set, answer() can only close: it returns at once when no device is open here.
        answer(hereDevice_);
    }
    SDL_DestroyCond(changed_);
    SDL_DestroyMutex(lock_);
}

void SdlAudio::tellKeeper() {
    if (changed_) {
        SDL_CondBroadcast(changed_);
    }
}

void SdlAudio::fill(void* audio, unsigned char* stream, int bytes) {
    auto& self = *static_cast<SdlAudio*>(audio);
    const Lock lock(self.lock_);
    self.mixer_.mix(stream, bytes);
}

// The caller owns `device`, and only the thread that calls this touches it, so it can be read and
// changed without the lock.
void SdlAudio::answer(SDL_AudioDeviceID& device) {
    bool open = false;
    {
        const Lock lock(lock_);
        open = wantOpen_ && !quit_;
        if (open == (device != 0)) {
            return;
        }
    }
    // SDL's audio thread takes the lock to mix: opening and closing go without it.
    if (open) {
        device = openDevice(this, &SdlAudio::fill);
    } else {
        closeDevice(device);
        device = 0;
    }
    const Lock lock(lock_);
    if (open && device == 0) {
        // Dropping the wish along with the failure makes wantOpen_ match the missing device again,
        // so the keeper goes back to waiting instead of retrying forever. silent_ then keeps
        // wakeDevice() from asking again.
        silent_ = true;
        wantOpen_ = false;
        mixer_.stopAll();
    }
    open_ = device != 0;
    tellKeeper();
}

int SdlAudio::keep(void* audio) {
    auto& self = *static_cast<SdlAudio*>(audio);
    SDL_AudioDeviceID device = 0;
    for (;;) {
        {
            const Lock lock(self.lock_);
            // The wish is checked before each wait, so a change made while answer() was busy is
            // not lost. On quitting with a device open, the loop goes round once more to close it.
            while (!self.quit_ && self.wantOpen_ == (device != 0)) {
                SDL_CondWait(self.changed_, self.lock_);
            }
            if (self.quit_ && device == 0) {
                break; // the game ends, and nothing is open
            }
        }
        self.answer(device);
    }
    return 0;
}

void SdlAudio::keepHere() {
    if (threadless_) {
        answer(hereDevice_);
    }
}

void SdlAudio::attachDevice() {
    if (attached_) {
        return;
    }
    attached_ = true;
    // Without a thread to spare, the game's thread does the keeper's work.
    keeper_ = SDL_CreateThread(&SdlAudio::keep, "zarvo-sound", this);
    threadless_ = keeper_ == nullptr;
    {
        const Lock lock(lock_);
        wakeDevice();
    }
    keepHere();
}

void SdlAudio::wakeDevice() {
    if (attached_ && !silent_ && !mixer_.paused() && mixer_.hasSound() && !wantOpen_) {
        wantOpen_ = true;
        tellKeeper();
    }
}

void SdlAudio::sleepIfSilent() {
    {
        const Lock lock(lock_);
        // The device outlives the last sound by the tail: with kTailBuffers at 3, two silent
        // buffers still keep it open and the third lets it close.
        const bool heard =
            !mixer_.paused() && (mixer_.hasSound() || mixer_.silentBuffers() < kTailBuffers);
        if (wantOpen_ && !heard) {
            wantOpen_ = false;
            tellKeeper();
        }
    }
    keepHere();
}

double SdlAudio::secondsUntilSilent() const {
    const Lock lock(lock_);
    if (!wantOpen_) {
        return std::numeric_limits<double>::infinity();
    }
    if (mixer_.paused()) {
        return 0.0;
    }
    // While a sound remains the whole tail is still to come; after it, one silent buffer already
    // mixed leaves two to wait for.
    const int tail =
        mixer_.hasSound() ? kTailBuffers : std::max(0, kTailBuffers - mixer_.silentBuffers());
    return mixer_.secondsLeft() + tail * kBufferSeconds;
}

bool SdlAudio::deviceOpen() const {
    const Lock lock(lock_);
    return open_;
}

bool SdlAudio::playsSilent() const {
    const Lock lock(lock_);
    return silent_;
}

int SdlAudio::openChannel() {
    // Closed numbers are reused first, the latest one foremost: after 0 and 1 are opened and 0
    // closed, the next is 0 again, then 2.
    if (!free_.empty()) {
        const int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    return next_++;
}

void SdlAudio::closeChannel(int channel) {
    // Stopped before its number is freed, so the next owner does not inherit a clip still playing.
    stop(channel);
    free_.push_back(channel);
}

void SdlAudio::play(int channel, const AudioClip& clip) {
    if (clip.handle == 0) {
        return;
    }
    {
        const Lock lock(lock_);
        if (silent_) {
            return;
        }
        // The mixer is given the samples the handle points at, so the handle must be the address
        // of a live Samples.
        mixer_.play(channel, *reinterpret_cast<const Samples*>(clip.handle));
        wakeDevice();
    }
    keepHere();
}

void SdlAudio::stop(int channel) {
    const Lock lock(lock_);
    mixer_.stop(channel);
}

void SdlAudio::setPaused(bool paused) {
    {
        const Lock lock(lock_);
        mixer_.setPaused(paused);
        // Does nothing when pausing; on resuming it asks for the device again if it was closed
        // with sounds still unfinished.
        wakeDevice();
    }
    keepHere();
}

} // namespace platform::sdl
