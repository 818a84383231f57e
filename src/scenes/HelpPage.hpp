#pragma once

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace zarvo {

struct HelpPage {
    platform::SceneObject* page = nullptr;
    platform::SceneObject* closeButton = nullptr;
};

// The how-to-play page of the main menu: the rules in six lines, small cards beside them, and
// a Back button. Built closed.
HelpPage buildHelpPage(platform::Scene& scene, platform::SceneObject& canvas);

} // namespace zarvo
