#include "table/GreyOverlay_Controller.hpp"

#include "cards/GameSound.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

namespace zarvo {

void GreyOverlay_Controller::countdown() {
    playEffect(scene(), audio, countDownAudio);
    auto* icon = countDownIcon->getComponent<platform::SpriteRenderer>();
    icon->enabled = true;
    icon->sprite = icons.at(static_cast<std::size_t>(index));
    ++index;
}

void GreyOverlay_Controller::disappear() {
    object().getComponent<platform::SpriteRenderer>()->enabled = false;
    countDownIcon->getComponent<platform::SpriteRenderer>()->enabled = false;
    scene().destroy(*countDownIcon);
    scene().destroy(*this);
}

} // namespace zarvo
