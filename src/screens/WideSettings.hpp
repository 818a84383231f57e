#pragma once

#include "cards/TableLayout.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"

#include <vector>

namespace zarvo {

class MenuButtonController;

// The settings overlay on a screen wider than a phone's: in two columns side by side across the
// view, the heading, the sound switch and Close on the left, the computer's level and the
// options on the right, each column as large as the view's height allows and the panel round
// both. On a phone, and wherever that would make it no larger, the overlay keeps its portrait
// layout. Laid out again whenever the window changes shape.
class WideSettings : public platform::Behaviour {
public:
    MenuButtonController* overlay = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* background = nullptr;

    void onSceneStart() override { arrange(); }
    void onScreenChanged() override { arrange(); }

private:
    struct Built {
        platform::SceneObject* object;
        platform::Vec3 at;
        platform::Vec3 scale;
        int column;
    };
    void capture();
    // Moves what was captured with the canvas, where it moved or took another scale since.
    void followCanvas();
    // How much larger than built the overlay is shown on a phone: 1 but where the phone has
    // become wider for its height than the one the overlay was made on.
    float phoneGrowth(const ViewRect& view) const;
    void arrange();

    std::vector<Built> built_;
    // Each column's extent as built, world units.
    platform::Bounds columns_[2];
    platform::Vec3 panelAt_{0.0f};
    platform::Vec3 panelScale_{1.0f};
    // The canvas's middle and world units per canvas unit, as captured.
    platform::Vec3 canvasAt_{0.0f};
    float canvasUnit_ = 1.0f;
};

} // namespace zarvo
