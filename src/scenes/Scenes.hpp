#pragma once

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace zarvo {

// Scene names, as the game loads them.
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kSinglePlayer = "SinglePlayer";
inline constexpr const char* kMultiPlayer = "MultiPlayer";

// Defines the sorting layers and registers the game's three scenes with the engine.
void registerScenes(platform::Engine& engine);

// The scene builders: each creates its scene's objects, components, references and values.
void buildMainMenu(platform::Scene& scene);
void buildSinglePlayer(platform::Scene& scene);
void buildMultiPlayer(platform::Scene& scene);

} // namespace zarvo
