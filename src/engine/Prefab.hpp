#pragma once

#include <functional>

namespace platform {

class Scene;
class SceneObject;

// A template for an object tree: a function that builds it in a scene and returns its root.
using Prefab = std::function<SceneObject&(Scene&)>;

} // namespace platform
