#pragma once

namespace platform {
class SceneObject;
} // namespace platform

namespace zarvo {

// A mode stack of the menu, sized like one of the card backs that fly onto it (`cardWidth`, a
// seventh of the table's width, and `cardBackHeight` high), its tap area the stack itself and the
// caption under it: at the scene's start and again when the menu takes another shape.
void sizeModeStack(platform::SceneObject& stack, float cardWidth, float cardBackHeight);

} // namespace zarvo
