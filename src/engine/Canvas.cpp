#include "engine/Canvas.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/PlayArea.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

bool RectTransform::containsWorldPoint(Vec2 world, float below) const {
    const auto p = viewRayOnPlane(object().worldMatrix(), world);
    return p && std::abs(p->x) <= size.x * 0.5f && p->y <= size.y * 0.5f &&
           p->y >= -size.y * 0.5f - below;
}

void Canvas::onAttach() {
    scene().addCanvas(this);
    const Screen& frame = scene().frame();
    aspect_ = frame.height > 0 ? static_cast<float>(frame.width) / static_cast<float>(frame.height)
                               : kWidestPortrait;
    if (Camera* camera = scene().mainCamera()) {
        fitToView(*camera, scene().frame());
    }
}

void Canvas::fitToView(const Camera& camera, const Screen& frame) {
    const float room = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    if (!rect_) {
        rect_ = object().getComponent<RectTransform>();
    }
    if (!rect_) {
        rect_ = &object().addComponent<RectTransform>();
    }
    rect_->size = {referenceHeight_ * aspect_, referenceHeight_};
    // As tall as the frame, or as wide where the frame has become the narrower.
    const float unitsPerPixel =
        2.0f * camera.orthographicSize / referenceHeight_ * std::min(1.0f, room / aspect_);
    object().setLocalScale({unitsPerPixel, unitsPerPixel, 1.0f});
    const Vec3 c = camera.object().position();
    object().setPosition({c.x, c.y, 0.0f});
}

void Button::addClickHandler(const Component& owner, std::function<void()> handler) {
    handlers_.push_back({owner.creationIndex(), std::move(handler)});
}

void Button::click() {
    const auto ownerGone = [this](const Handler& h) { return !scene().findComponent(h.owner); };
    std::erase_if(handlers_, ownerGone);
    // Handlers may add handlers; run the ones present at the click. One may end the owner of a
    // later one, which then does not run.
    const auto handlers = handlers_;
    for (const auto& h : handlers) {
        if (!ownerGone(h)) {
            h.run();
        }
    }
}

} // namespace platform
