#include "cards/WorldFit.hpp"

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

namespace zarvo {

platform::Vec3 fitBackgroundToView(platform::SceneObject& background, platform::SceneObject& camera,
                                   const platform::Screen& screen) {
    const platform::Vec3 own = platform::rendererOf(background).sprite->bounds().size();
    const double w = own.x;
    const double h = own.y;
    const double s = camera.getComponent<platform::Camera>()->orthographicSize;
    const auto sx = static_cast<float>(2 * s / screen.height * screen.width / w);
    const auto sy = static_cast<float>(2 * s / h);
    background.setLocalScale({sx, sy, 0.0f});
    const platform::Vec3 centre{static_cast<float>(w) * sx * 0.5f,
                                static_cast<float>(h) * sy * 0.5f, 0.0f};
    camera.setPosition({centre.x, centre.y, -10.0f});
    background.setPosition(centre);
    return centre;
}

} // namespace zarvo
