/*
 * Steps the countdown picture on by one per call, then clears it and the veil away, looking the
 * picture up by id each time since it may be gone.
 */
#include "table/GreyOverlay_Controller.hpp"

#include "cards/GameSound.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

namespace zarvo {

void GreyOverlay_Controller::countdown() {
    playEffect(scene(), audio, countDownAudio);
    auto* icon = scene().findComponent<platform::SpriteRenderer>(countDownIcon);
    if (!icon) {
        return;
    }
    icon->enabled = true;
    // Three calls that find the picture use indices 0 to 2; at() throws on a fourth.
    icon->sprite = icons.at(static_cast<std::size_t>(index));
    ++index;
}

void GreyOverlay_Controller::disappear() {
    object().getComponent<platform::SpriteRenderer>()->enabled = false;
    if (auto* icon = scene().findComponent<platform::SpriteRenderer>(countDownIcon)) {
        icon->enabled = false;
        scene().destroy(icon->object());
    }
    scene().destroy(*this);
}

} // namespace zarvo
