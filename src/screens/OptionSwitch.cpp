/*
 * Holds no on/off state of its own: the stored setting is read afresh for each caption and each
 * click, so toggle() has to write before it calls show().
 */
#include "screens/OptionSwitch.hpp"

#include "cards/GameSound.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"
#include "system/SettingsStore.hpp"

namespace zarvo {

void OptionSwitch::onSceneStart() {
    button->getComponent<platform::Button>()->addClickHandler(*this, [this] { toggle(); });
    show();
}

bool OptionSwitch::isOn() const {
    return scene().settings().getInt(key) == 1;
}

void OptionSwitch::toggle() {
    playEffect(scene(), audio, clickAudio);
    // A stored 2 reads as off, so the next click writes 1.
    scene().settings().setInt(key, isOn() ? 0 : 1);
    show();
}

void OptionSwitch::show() {
    caption->text = name + (isOn() ? ": On" : ": Off");
}

} // namespace zarvo
