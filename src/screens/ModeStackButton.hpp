#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"

namespace zarvo {

// A mode stack of the menu: a tap clicks (sound on) and loads its scene behind a fade to black
// at rate 2. It never switches its tap area off; a second tap clicks again and the scene
// manager ignores the second load.
class ModeStackButton : public platform::Tappable {
public:
    const platform::AudioClip* buttonClickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    bool onTap() override;

protected:
    explicit ModeStackButton(const char* sceneName) : sceneName_(sceneName) {}

private:
    const char* sceneName_;
};

} // namespace zarvo
