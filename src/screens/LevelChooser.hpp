#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"

namespace platform {
class Text;
}

namespace zarvo {

// The settings overlay's level row: the level's name between two arrows, and a pip per level
// under it. An arrow steps one level and keeps the choice in the settings at once; the next
// match plays at it.
class LevelChooser : public platform::Behaviour {
public:
    platform::SceneObject* lowerButton = nullptr;
    platform::SceneObject* higherButton = nullptr;
    platform::Text* nameText = nullptr;
    platform::Text* pipsText = nullptr;
    const platform::AudioClip* clickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    void onSceneStart() override;
    // One level gentler (-1) or harder (+1), within the five.
    void step(int by);

private:
    void showLevel();
};

} // namespace zarvo
