#include "screens/MenuCorner.hpp"

#include "cards/WorldFit.hpp"
#include "engine/Canvas.hpp"
#include "engine/PlayArea.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// As on a phone: the gear a tenth of the shorter side, 2 % of the longer side in from the right
// edge and 2 % of the shorter in from the top.
constexpr float kGearShare = 0.1f;
constexpr float kMargin = 0.02f;

float height(const platform::SceneObject& button) {
    return button.getComponent<platform::RectTransform>()->size.y;
}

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

namespace {

// The phone's gear in a canvas whose frame is `c` canvas units large, from the canvas's middle:
// a tenth of the frame's width, in from its edges.
platform::Vec2 phoneGearIn(platform::Vec2 c) {
    const float side = kGearShare * c.x;
    return {0.5f * c.x - 0.5f * side - kMargin * c.y, 0.5f * c.y - 0.5f * side - kMargin * c.x};
}

} // namespace

void MenuCornerButtons::place() {
    if (built_.empty()) {
        builtFrame_ = scene().frame();
        for (const platform::SceneObject* b : buttons) {
            built_.push_back({b->localPosition(), b->localScale(),
                              b->getComponent<platform::Button>()->reachBelow});
        }
    }
    // The phone's corner in the canvas, from which the buttons were laid out.
    const platform::Vec2 c = canvasSize(*canvas);
    const platform::Vec2 phoneGear = phoneGearIn(c);
    const float side = kGearShare * c.x;
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    if (!corner.wide) {
        // Beside the gear of the frame as it is now: the canvas keeps the shape it was made in.
        const bool asBuilt = platform::sameShape(scene().frame(), builtFrame_);
        const platform::Vec2 frame = frameInCanvas(*canvas);
        const platform::Vec2 gear = asBuilt ? phoneGear : phoneGearIn(frame);
        const float grow = asBuilt ? 1.0f : frame.x / c.x;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const platform::Vec2 offset = platform::Vec2{built_[i].at} - phoneGear;
            buttons[i]->setLocalPosition(
                asBuilt ? built_[i].at : platform::Vec3{gear + grow * offset, built_[i].at.z});
            buttons[i]->setLocalScale(built_[i].scale * platform::Vec3{grow, grow, 1.0f});
            buttons[i]->getComponent<platform::Button>()->reachBelow = built_[i].reachBelow;
        }
        return;
    }
    const float unit = canvas->localScale().y; // world units per canvas unit
    const platform::Vec3 origin = canvas->position();
    const platform::Vec2 gear = (corner.gear - platform::Vec2{origin}) / unit;
    const float grow = corner.side / unit / side;
    // A button lower than the others (a pill beside the square pictures) takes taps down to
    // their foot: a thumb's height, drawn as it was.
    float tallest = 0.0f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        tallest = std::max(tallest, height(*buttons[i]) * built_[i].scale.y);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const platform::Vec2 offset = platform::Vec2{built_[i].at} - phoneGear;
        buttons[i]->setLocalPosition({gear + grow * offset, built_[i].at.z});
        buttons[i]->setLocalScale(built_[i].scale * platform::Vec3{grow, grow, 1.0f});
        buttons[i]->getComponent<platform::Button>()->reachBelow =
            std::max(built_[i].reachBelow, tallest / built_[i].scale.y - height(*buttons[i]));
    }
}

} // namespace zarvo
