#include "scenes/Scenes.hpp"
#include "scenes/SceneKit.hpp"

namespace zarvo {

void buildSinglePlayer(platform::Scene& scene) {
    // Until this scene's content lands: its camera and its background, so it can be entered.
    SceneKit kit(scene);
    kit.camera();
    kit.background("images/table.png");
}

} // namespace zarvo
