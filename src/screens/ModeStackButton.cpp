/*
 * Plays the click, then has the scene manager load the scene whose name the constructor was given.
 */
#include "screens/ModeStackButton.hpp"

#include "cards/GameSound.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneManager.hpp"

namespace zarvo {

bool ModeStackButton::onTap() {
    playEffect(scene(), audio, buttonClickAudio);
    scene().sceneManager().load(sceneName_, platform::kBlack, 2.0f);
    return true;
}

} // namespace zarvo
