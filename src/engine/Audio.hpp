#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace platform {

// A loaded sound. The backend keeps the samples; the game only passes the clip around.
struct AudioClip {
    std::string name;
    std::uintptr_t handle = 0;
};

// Where sources play: the SDL mixer in the game, a recorder in tests.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int openChannel() = 0;
    virtual void closeChannel(int channel) = 0;
    // Playing on a channel stops what that channel was playing.
    virtual void play(int channel, const AudioClip& clip) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(bool paused) = 0;
};

// Plays one clip at a time on its own channel.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip* clip = nullptr;

    void play();
    void play(const AudioClip& newClip) {
        clip = &newClip;
        play();
    }
    void stop();

protected:
    void onAttach() override;

private:
    AudioOutput* output_ = nullptr;
    int channel_ = -1;
};

} // namespace platform
