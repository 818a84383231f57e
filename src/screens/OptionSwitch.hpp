#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"

#include <string>

namespace platform {
class Text;
}

namespace zarvo {

// A settings overlay row that switches one option on and off: its button says the option's
// name and whether it is on, and a click keeps the other choice in the settings at once (1 on,
// anything else off); the next match plays with it.
class OptionSwitch : public platform::Behaviour {
public:
    platform::SceneObject* button = nullptr;
    platform::Text* caption = nullptr;
    std::string key;
    std::string name;
    const platform::AudioClip* clickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    void onSceneStart() override;
    void toggle();
    bool isOn() const;

private:
    void show();
};

} // namespace zarvo
