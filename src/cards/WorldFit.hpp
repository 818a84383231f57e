#pragma once

#include "cards/TableLayout.hpp"
#include "engine/Math.hpp"

namespace platform {
class Engine;
class SceneObject;
struct Screen;
} // namespace platform

namespace zarvo {

// Scales the background so that it fills the scene's frame (a screen of the frame's shape, in
// the camera's orthographic size) exactly, puts its lower-left corner at the world origin and the
// camera over its centre at depth -10. On a phone the frame is the whole screen. The scale is
// worked out in double precision and kept in single. Returns the centre, where the background
// now lies.
platform::Vec3 fitBackgroundToView(platform::SceneObject& background, platform::SceneObject& camera,
                                   const platform::Screen& frame);

// The camera's whole view, in world units: the frame and whatever the window shows round it.
ViewRect viewOf(const platform::SceneObject& camera, const platform::Engine& engine);

// Whether the view shows more than the frame, which `background` fills: a window of another
// shape than a phone's.
bool viewExceeds(const platform::SceneObject& background, const platform::SceneObject& camera,
                 const platform::Engine& engine);

// Scales a sprite to the background's drawn size, stretched whatever its scale was, and puts it
// over the background.
void stretchOver(platform::SceneObject& sprite, const platform::SceneObject& background);

// Scales a sprite to cover the camera's whole view, stretched, and puts it over the camera.
void coverView(platform::SceneObject& sprite, const platform::SceneObject& camera,
               const platform::Engine& engine);

// The scene's background over the whole view: on a phone the background itself, which fills
// the frame; on a window of another shape a copy of it (made the first time it is needed) to
// the window's edges, the background stepping aside. The felt stretches; a backdrop with a
// pattern (`keepShape`) keeps its proportions and is cut at the edges.
void coverViewWithBackground(platform::SceneObject& background, const platform::SceneObject& camera,
                             bool keepShape);

// A veil laid over the background: where the view shows more than the frame, it covers the
// whole view instead (through the scene's main camera).
void veilTheView(platform::SceneObject& veil, const platform::SceneObject& background);

} // namespace zarvo
