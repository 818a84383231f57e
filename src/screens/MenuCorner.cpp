#include "screens/MenuCorner.hpp"

#include "cards/WorldFit.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/UiKit.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// As on a phone: the gear a tenth of the shorter side, 2 % of the longer side in from the right
// edge and 2 % of the shorter in from the top.
constexpr float kGearShare = 0.1f;
constexpr float kMargin = 0.02f;

} // namespace

MenuCorner wideMenuCorner(const platform::SceneObject& background,
                          const platform::SceneObject& camera) {
    const platform::Scene& scene = background.scene();
    const ViewRect view = viewOf(camera, scene.engine());
    const float frameWidth = platform::renderedSize(background).x;
    const float shorter = std::min(view.width, view.height);
    const float longer = std::max(view.width, view.height);
    MenuCorner corner;
    corner.side = kGearShare * shorter;
    corner.wide = viewExceeds(background, camera, scene.engine()) &&
                  corner.side > kGearShare * frameWidth * 1.001f;
    const float x = view.left + view.width - 0.5f * corner.side - kMargin * longer;
    const float top = view.bottom + view.height;
    corner.gear = {x, top - 0.5f * corner.side - kMargin * shorter};
    corner.parked = {x, top + 0.5f * corner.side + kMargin * shorter};
    return corner;
}

void MenuCornerButtons::place() {
    if (built_.empty()) {
        for (const platform::SceneObject* b : buttons) {
            built_.push_back({b->localPosition(), b->localScale()});
        }
    }
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    if (!corner.wide) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setLocalPosition(built_[i].at);
            buttons[i]->setLocalScale(built_[i].scale);
        }
        return;
    }
    // The phone's corner in the canvas, from which the buttons were laid out: the gear a tenth
    // of the frame's width, in from its edges.
    const platform::Vec2 c = canvasSize(*canvas);
    const float side = kGearShare * c.x;
    const platform::Vec2 phoneGear{0.5f * c.x - 0.5f * side - kMargin * c.y,
                                   0.5f * c.y - 0.5f * side - kMargin * c.x};
    const float unit = canvas->localScale().y; // world units per canvas unit
    const platform::Vec3 origin = canvas->position();
    const platform::Vec2 gear = (corner.gear - platform::Vec2{origin}) / unit;
    const float grow = corner.side / unit / side;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const platform::Vec2 offset = platform::Vec2{built_[i].at} - phoneGear;
        buttons[i]->setLocalPosition({gear + grow * offset, built_[i].at.z});
        buttons[i]->setLocalScale(built_[i].scale * platform::Vec3{grow, grow, 1.0f});
    }
}

} // namespace zarvo
