#pragma once

#include "engine/Audio.hpp"
#include "engine/Component.hpp"

namespace platform {
class SettingsStore;
class Text;
} // namespace platform

namespace zarvo {

// The settings overlay's deck row: a button that switches the card faces between two colours
// and four (clubs green, diamonds blue), kept in the settings at once; the next match deals
// them. Its caption says which is on.
class DeckColoursToggle : public platform::Behaviour {
public:
    platform::SceneObject* button = nullptr;
    platform::Text* caption = nullptr;
    const platform::AudioClip* clickAudio = nullptr;
    platform::AudioSource* audio = nullptr;

    void onSceneStart() override;
    void toggle();

private:
    void show();
};

// Whether the settings ask for the four-colour deck.
bool fourColourDeck(const platform::SettingsStore& settings);

} // namespace zarvo
