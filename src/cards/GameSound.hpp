#pragma once

#include "cards/GameNames.hpp"
#include "engine/Audio.hpp"
#include "engine/Scene.hpp"
#include "system/SettingsStore.hpp"

namespace zarvo {

// The player's sound switch: "mute" at 0 (or absent) means sound effects on.
inline bool soundIsOn(platform::Scene& scene) {
    return scene.settings().getInt(keys::kMute) == 0;
}

// Plays a sound effect unless the player has switched sound off.
inline void playEffect(platform::Scene& scene, platform::AudioSource* source,
                       const platform::AudioClip* clip) {
    if (source && clip && soundIsOn(scene)) {
        source->play(*clip);
    }
}

} // namespace zarvo
