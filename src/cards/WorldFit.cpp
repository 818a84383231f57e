/*
 * Sizes and places the background, the camera and full-screen sprites so that a window of any
 * shape is filled. fitBackgroundToView comes first: it fixes the background's drawn size and the
 * camera's position, which the other functions measure against. viewExceeds then compares the
 * camera's view with that size, and its answer decides whether a sprite has to reach beyond the
 * background.
 */
#include "cards/WorldFit.hpp"

#include "cards/GameNames.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"

#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include <algorithm>

namespace zarvo {

platform::Vec3 fitBackgroundToView(platform::SceneObject& background, platform::SceneObject& camera,
                                   const platform::Screen& frame) {
    const platform::Vec3 own = platform::rendererOf(background).sprite->bounds().size();
    const double w = own.x;
    const double h = own.y;
    const double s = camera.getComponent<platform::Camera>()->orthographicSize;
    // The view is 2 * s high, and the frame's shape gives the width. With s = 5 and a 1080 x 1920
    // frame that is 5.625 x 10 units, so a sprite 4.5 wide gets sx = 1.25 and the centre lies at
    // (2.8125, 5).
    const auto sx = static_cast<float>(2 * s / frame.height * frame.width / w);
    const auto sy = static_cast<float>(2 * s / h);
    background.setLocalScale({sx, sy, 0.0f});
    const platform::Vec3 centre{static_cast<float>(w) * sx * 0.5f,
                                static_cast<float>(h) * sy * 0.5f, 0.0f};
    camera.setPosition({centre.x, centre.y, -10.0f});
    background.setPosition(centre);
    return centre;
}

ViewRect viewOf(const platform::SceneObject& camera, const platform::Engine& engine) {
    const platform::Vec2 size = engine.viewSize(*camera.getComponent<platform::Camera>());
    const platform::Vec3 c = camera.position();
    return {c.x - 0.5f * size.x, c.y - 0.5f * size.y, size.x, size.y};
}

bool viewExceeds(const platform::SceneObject& background, const platform::SceneObject& camera,
                 const platform::Engine& engine) {
    const platform::Vec3 frame = platform::renderedSize(background);
    const ViewRect view = viewOf(camera, engine);
    // A hair of slack: on a phone the two are the same but for rounding.
    return view.width > frame.x * 1.001f || view.height > frame.y * 1.001f;
}

void stretchOver(platform::SceneObject& sprite, const platform::SceneObject& background) {
    const platform::Vec3 table = platform::renderedSize(background);
    // The sprite's own bounds leave out its current scale, so repeated calls give the same result
    // instead of compounding.
    const platform::Vec3 own = platform::rendererOf(sprite).sprite->bounds().size();
    sprite.setLocalScale({table.x / own.x, table.y / own.y, 1.0f});
    sprite.setPosition(background.position());
}

void coverView(platform::SceneObject& sprite, const platform::SceneObject& camera,
               const platform::Engine& engine) {
    const ViewRect view = viewOf(camera, engine);
    const platform::Vec3 own = platform::rendererOf(sprite).sprite->bounds().size();
    sprite.setLocalScale({view.width / own.x, view.height / own.y, 1.0f});
    // The centre of the view is the camera's x and y; z stays 0, not the camera's depth.
    sprite.setPosition({view.left + 0.5f * view.width, view.bottom + 0.5f * view.height, 0.0f});
}

} // namespace zarvo

namespace zarvo {

void coverViewWithBackground(platform::SceneObject& background, const platform::SceneObject& camera,
                             bool keepShape) {
    platform::Scene& scene = background.scene();
    const platform::Engine& engine = scene.engine();
    const bool wider = viewExceeds(background, camera, engine);
    // The cover is found again by its name, so later calls reuse the one copy, also to switch it
    // off when the window returns to the frame's shape.
    platform::SceneObject* cover = scene.find(objects::kViewCover);
    if (!cover && !wider) {
        return; // a phone's scene stays as it was built
    }
    auto& frame = platform::rendererOf(background);
    if (!cover) {
        cover = &scene.createObject(objects::kViewCover);
        auto& r = cover->addComponent<platform::SpriteRenderer>();
        r.sprite = frame.sprite;
        r.color = frame.color;
        r.setSortingLayerName(frame.sortingLayerName());
        r.sortingOrder = frame.sortingOrder;
    }
    // The background may have taken another picture since (a menu whose frame took another
    // shape): the copy shows the one it has now.
    platform::rendererOf(*cover).sprite = frame.sprite;
    // Just one of the two draws. The background is hidden through its renderer alone and keeps its
    // scale and place, since viewExceeds goes on measuring the frame by it.
    platform::rendererOf(*cover).enabled = wider;
    frame.enabled = !wider;
    if (!wider) {
        return;
    }
    coverView(*cover, camera, engine);
    if (keepShape) {
        const ViewRect view = viewOf(camera, engine);
        const platform::Vec3 size = frame.sprite->bounds().size();
        // The larger ratio fills both directions. For a 16 x 10 view and a 4 x 8 picture the
        // ratios are 4 and 1.25; scale 4 draws 16 x 32, with 11 units cut off above and below.
        const float s = std::max(view.width / size.x, view.height / size.y);
        cover->setLocalScale({s, s, 1.0f});
    }
}

// Without a main camera, or when the view fits the frame, the veil keeps the scale and position it
// came with, so it must already lie over the background.
void veilTheView(platform::SceneObject& veil, const platform::SceneObject& background) {
    const platform::Scene& scene = background.scene();
    const platform::Camera* camera = scene.mainCamera();
    if (camera && viewExceeds(background, camera->object(), scene.engine())) {
        coverView(veil, camera->object(), scene.engine());
    }
}

} // namespace zarvo
