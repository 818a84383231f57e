#pragma once

#include "platform/Audio.hpp"
#include "platform/Component.hpp"

namespace zarvo {

// The menu's two-player stack: a tap starts a match for two people on this device.
class MultiPlayerButton_Controller : public platform::Behaviour, public platform::Tappable {
public:
    const platform::AudioClip* buttonClickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    bool onTap() override;
};

} // namespace zarvo
