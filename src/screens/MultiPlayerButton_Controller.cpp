#include "screens/MultiPlayerButton_Controller.hpp"

#include "cards/GameSound.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneManager.hpp"

namespace zarvo {

bool MultiPlayerButton_Controller::onTap() {
    playEffect(scene(), audio, buttonClickAudio);
    // A second tap during the fade clicks again; the scene manager ignores the second load.
    scene().sceneManager().load("MultiPlayer", platform::kBlack, 2.0f);
    return true;
}

} // namespace zarvo
