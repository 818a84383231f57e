#pragma once

#include "cards/GameNames.hpp"

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo {

// Defines the sorting layers and registers the game's three scenes with the engine.
void registerScenes(platform::Engine& engine);

// The scene builders: each creates its scene's objects, components, references and values.
void buildMainMenu(platform::Scene& scene);
void buildSinglePlayer(platform::Scene& scene);
void buildMultiPlayer(platform::Scene& scene);

} // namespace zarvo
