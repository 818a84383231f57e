#pragma once

#include "engine/Math.hpp"

namespace platform {
class SceneObject;
struct Screen;
} // namespace platform

namespace zarvo {

// Scales the background so that it fills the camera's view exactly, puts its lower-left corner
// at the world origin and the camera over its centre at depth -10. The scale is worked out in
// double precision and kept in single. Returns the centre, where the background now lies.
platform::Vec3 fitBackgroundToView(platform::SceneObject& background, platform::SceneObject& camera,
                                   const platform::Screen& screen);

} // namespace zarvo
