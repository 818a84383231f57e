#pragma once

#include "platform/Audio.hpp"
#include "platform/Component.hpp"

namespace zarvo {

// The menu's single-player stack: a tap starts a match against the computer.
class SinglePlayerButton_Controller : public platform::Behaviour, public platform::Tappable {
public:
    const platform::AudioClip* buttonClickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    bool onTap() override;
};

} // namespace zarvo
