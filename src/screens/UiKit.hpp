#pragma once

#include "engine/Canvas.hpp"
#include "engine/Math.hpp"

#include <string>

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace zarvo {

// The pieces the menu's extra screens and the table's hints are made of, in canvas units.
inline constexpr platform::Color kUiCream{1.0f, 0.97f, 0.90f, 1.0f};
inline constexpr platform::Color kUiGold{1.0f, 0.84f, 0.38f, 1.0f};
// Headings of columns, quieter than the figures under them.
inline constexpr platform::Color kUiMuted{0.70f, 0.88f, 0.86f, 1.0f};
inline constexpr platform::Color kUiInk{0.09f, 0.20f, 0.24f, 1.0f};
inline constexpr platform::Color kUiPanel{0.03f, 0.09f, 0.12f, 0.97f};
// The menu's veil behind a page, as dark as the settings overlay's once it is up.
inline constexpr platform::Color kUiVeil{0.03f, 0.07f, 0.10f, 0.7f};

// A text label of the given size at a point of its parent.
platform::Text& uiLabel(platform::Scene& scene, platform::SceneObject& parent,
                        const std::string& name, const std::string& text, platform::Vec2 at,
                        platform::Vec2 size, float fontSize, platform::Color colour);
// A pill button with its caption (the caption is the object's only child).
platform::SceneObject& uiButton(platform::Scene& scene, platform::SceneObject& parent,
                                const std::string& name, const std::string& caption,
                                platform::Vec2 at, platform::Vec2 size);
// A button that is a picture, the whole of its rectangle taking taps.
platform::SceneObject& uiPictureButton(platform::Scene& scene, platform::SceneObject& parent,
                                       const std::string& name, const std::string& picture,
                                       platform::Vec2 at, platform::Vec2 size);
// A dark panel; children added to it lie over it.
platform::SceneObject& uiPanel(platform::Scene& scene, platform::SceneObject& parent,
                               const std::string& name, platform::Vec2 at, platform::Vec2 size);
// The overlays' framed panel (the settings panel's picture), opaque, its face `face` large
// round `at`; its shadow lies outside the face.
platform::SceneObject& uiFramedPanel(platform::Scene& scene, platform::SceneObject& parent,
                                     const std::string& name, platform::Vec2 at,
                                     platform::Vec2 face);
// The size of a canvas's rectangle, in its own units.
platform::Vec2 canvasSize(const platform::SceneObject& canvas);

} // namespace zarvo
