#pragma once

#include "platform/SceneObject.hpp"
#include "platform/SpriteRenderer.hpp"

namespace zarvo {

// The menu's layout measures sprites as they are drawn: the size of the renderer's bounds in
// world units, scale and rotation included.
inline platform::SpriteRenderer& rendererOf(const platform::SceneObject& object) {
    return *object.getComponent<platform::SpriteRenderer>();
}

inline platform::Vec3 renderedSize(const platform::SceneObject& object) {
    return rendererOf(object).bounds().size();
}

} // namespace zarvo
