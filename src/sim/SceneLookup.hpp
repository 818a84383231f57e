#pragma once

#include "platform/Scene.hpp"

namespace zarvo::sim {

// The component T of the scene's object of that name; null when either is missing.
template <class T> T* findController(platform::Scene& scene, const char* object) {
    platform::SceneObject* o = scene.find(object);
    return o ? o->getComponent<T>() : nullptr;
}

} // namespace zarvo::sim
