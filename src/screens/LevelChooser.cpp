/*
 * Steps a stored level up or down and redraws the row from the setting. Both arrows call step(),
 * which writes the setting before showLevel() reads it back, so that order matters; the component
 * keeps no level of its own.
 */
#include "screens/LevelChooser.hpp"

#include "cards/GameSound.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/OpponentLevels.hpp"
#include "system/SettingsStore.hpp"

#include <algorithm>

namespace zarvo {

void LevelChooser::onSceneStart() {
    lowerButton->getComponent<platform::Button>()->addClickHandler(*this, [this] { step(-1); });
    higherButton->getComponent<platform::Button>()->addClickHandler(*this, [this] { step(+1); });
    showLevel();
}

void LevelChooser::step(int by) {
    platform::SettingsStore& settings = scene().settings();
    const int level = levelFromSetting(settings.getInt(keys::kLevel));
    const int next = std::clamp(level + by, kFirstLevel, kLastLevel);
    playEffect(scene(), audio, clickAudio);
    // At either end the clamp gives back the same level, so nothing is written, though the click
    // effect has already been asked for.
    if (next != level) {
        settings.setInt(keys::kLevel, next);
    }
    showLevel();
}

void LevelChooser::showLevel() {
    const int level = levelFromSetting(scene().settings().getInt(keys::kLevel));
    nameText->text = std::string(opponentLevel(level).name);
    std::string pips;
    // The third of five levels gives three filled pips, then two hollow ones.
    for (int l = kFirstLevel; l <= kLastLevel; ++l) {
        pips += l <= level ? "●" : "○";
    }
    pipsText->text = pips;
    // An arrow that leads nowhere fades and takes no taps.
    for (auto [button, live] : {std::pair{lowerButton, level > kFirstLevel},
                                std::pair{higherButton, level < kLastLevel}}) {
        button->getComponent<platform::Button>()->interactable = live;
        button->getComponent<platform::Image>()->color.a = live ? 1.0f : 0.35f;
    }
}

} // namespace zarvo
