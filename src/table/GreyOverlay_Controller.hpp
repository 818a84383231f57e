#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <cstdint>

namespace zarvo {

// The grey veil over the table before play, and the three-step countdown shown on it.
class GreyOverlay_Controller : public platform::Behaviour {
public:
    std::array<const platform::Sprite*, 3> icons{};
    // The countdown picture's renderer, by id: this controller removes it when play starts.
    std::uint64_t countDownIcon = 0;
    platform::AudioSource* audio = nullptr;
    const platform::AudioClip* countDownAudio = nullptr;

    // Shows the next countdown picture, with its sound.
    void countdown();
    // Lifts the veil: hides it, removes the icon and this controller.
    void disappear();

private:
    int index = 0;
};

} // namespace zarvo
