#pragma once

#include "engine/Audio.hpp"

#include <vector>

namespace platform::sdl {

// The game's sound in a browser, on Web Audio itself: each clip becomes an audio buffer once,
// and each audio source plays one buffer at a time, mixed by the browser off the page's thread.
// Nothing of the game runs for the sound: no callback fills buffers (SDL's script processor
// woke the page about 43 times a second, sound or not), so a still or muted page sleeps. The
// browser's audio context is made at the first gesture, before which browsers let no sound out
// (web/pre.js listens for it), and runs only while a sound plays; what the game plays before it
// is not heard. Without Web Audio the game plays silent.
class WebAudio : public AudioOutput {
public:
    WebAudio() = default;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;
    ~WebAudio() override;

    // The first frame is up: the sound is ready for the first gesture to make its context.
    void attachDevice();
    // Lets the audio context stop once nothing plays.
    void sleepIfSilent();
    // Real seconds of sound still to come; infinity when nothing plays.
    double secondsUntilSilent() const;
    bool playsSilent() const;

    int openChannel() override;
    void closeChannel(int channel) override;
    // `clip` comes from the SDL backend's assets: its handle is its samples, in the mix format.
    void play(int channel, const AudioClip& clip) override;
    void stop(int channel) override;
    void setPaused(bool paused) override;

private:
    bool attached_ = false;
    int next_ = 0;
    std::vector<int> free_;
};

} // namespace platform::sdl
