#pragma once

#include "engine/Camera.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace zarvo {

// The menu's top right corner, where the gear sits with the pages' buttons left of it. On a
// phone it is the frame's corner and the gear a tenth of the frame's width. Where the view is
// wider than the frame and that makes the gear larger, it is the view's corner and the gear a
// tenth of the view's shorter side: a thumb's tap area on a phone turned sideways too.
struct MenuCorner {
    bool wide = false;
    // The gear's middle and side, world units.
    platform::Vec2 gear{0.0f};
    float side = 0.0f;
    // Just above the top edge, where the gear waits until the opening slides it down.
    platform::Vec2 parked{0.0f};
};

// The wide corner for the view as it is now; `wide` false on a phone (the menu then keeps its
// own portrait layout).
MenuCorner wideMenuCorner(const platform::SceneObject& background,
                          const platform::SceneObject& camera);

// Keeps the canvas's corner buttons beside the gear: as built on a phone, beside the gear of the
// new frame where the phone has taken another shape, and on a wide screen at the view's corner,
// grown with the gear (each taking taps as tall as the tallest), whenever the window changes
// shape.
class MenuCornerButtons : public platform::Behaviour {
public:
    platform::SceneObject* background = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* canvas = nullptr;
    std::vector<platform::SceneObject*> buttons;

    void onSceneStart() override { place(); }
    void onScreenChanged() override { place(); }

private:
    struct Built {
        platform::Vec3 at;
        platform::Vec3 scale;
        float reachBelow;
    };
    void place();
    std::vector<Built> built_;
    // The frame the buttons were built for.
    platform::Screen builtFrame_;
};

} // namespace zarvo
