/*
 * Flips one stored setting between 0 and 1 on each press, and sets the caption by reading that
 * setting back, so no copy of the choice is held here.
 */
#include "screens/DeckColoursToggle.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "system/SettingsStore.hpp"

namespace zarvo {

bool fourColourDeck(const platform::SettingsStore& settings) {
    // Any value but 1, such as 2, reads as two colours.
    return settings.getInt(keys::kFourColourDeck) == 1;
}

void DeckColoursToggle::onSceneStart() {
    button->getComponent<platform::Button>()->addClickHandler(*this, [this] { toggle(); });
    show();
}

void DeckColoursToggle::toggle() {
    platform::SettingsStore& settings = scene().settings();
    playEffect(scene(), audio, clickAudio);
    settings.setInt(keys::kFourColourDeck, fourColourDeck(settings) ? 0 : 1);
    show();
}

void DeckColoursToggle::show() {
    caption->text = fourColourDeck(scene().settings()) ? "On" : "Off";
}

} // namespace zarvo
