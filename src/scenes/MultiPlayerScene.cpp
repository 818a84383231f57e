#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"

namespace zarvo {

void buildMultiPlayer(platform::Scene& scene) {
    // Until this scene's content lands: its camera and its background, so it can be entered.
    SceneKit kit(scene);
    kit.camera();
    kit.background("images/table.png");
}

} // namespace zarvo
