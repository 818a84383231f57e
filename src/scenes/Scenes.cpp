#include "scenes/Scenes.hpp"

#include "engine/Engine.hpp"

namespace zarvo {

void registerScenes(platform::Engine& engine) {
    // Bottom first. Cards draw above the table; veils and the countdown above the cards; the
    // result screen's pictures above its own veil.
    engine.sortingLayers().define({"Background", "Default", "Cards", "Overlay", "OverlayIcons"});
    auto& scenes = engine.sceneManager();
    scenes.registerScene(kMainMenu, buildMainMenu);
    scenes.registerScene(kSinglePlayer, buildSinglePlayer);
    scenes.registerScene(kMultiPlayer, buildMultiPlayer);
}

} // namespace zarvo
