#pragma once

#include "engine/Engine.hpp"

#include <iostream>
#include <string>

namespace zarvo::app {

// Whether the engine has the scene; reports a wrong name in one line.
inline bool sceneExists(platform::Engine& engine, const std::string& name) {
    if (engine.sceneManager().hasScene(name)) {
        return true;
    }
    std::cerr << "zarvo: --scene: there is no scene named '" << name
              << "' (MainMenu, SinglePlayer, MultiPlayer)\n";
    return false;
}

} // namespace zarvo::app
