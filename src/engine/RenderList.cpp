/*
 * Flattens the engine's current state into one list of quads and labels in drawing order. The
 * builder empties its kept list, takes the view from the main camera, filters and sorts the sprite
 * renderers, then walks each active canvas tree. Overlays and the fade come from the engine
 * itself, so they are gathered even when there is no scene.
 */
#include "engine/RenderList.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Overlay.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>

namespace platform {

namespace {

std::array<Vec3, 4> rectCorners(const SceneObject& o, Vec2 size) {
    const Mat4 m = o.worldMatrix();
    const Vec2 h = size * 0.5f;
    // Centred on the object's origin: a 4 x 2 size gives x from -2 to 2 and y from -1 to 1.
    const std::array<Vec3, 4> local{Vec3{-h.x, -h.y, 0}, Vec3{h.x, -h.y, 0}, Vec3{h.x, h.y, 0},
                                    Vec3{-h.x, h.y, 0}};
    std::array<Vec3, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = Vec3(m * Vec4(local[i], 1.0f));
    }
    return out;
}

// Adds an object's image, then its text, then its children, so a parent lies under its children.
// An inactive or destroyed object takes its whole subtree with it.
void collectCanvas(const SceneObject& o, RenderList& list) {
    if (!o.activeSelf() || o.isDestroyed()) {
        return;
    }
    const auto* rect = o.getComponent<RectTransform>();
    // The canvas object itself adds no image or text, but its children are still walked.
    if (rect && !o.getComponent<Canvas>()) {
        if (const auto* image = o.getComponent<Image>(); image && image->color.a > 0.0f) {
            Color c = image->color;
            if (const auto* b = o.getComponent<Button>(); b && b->pressed()) {
                c *= b->pressedTint;
            }
            list.canvas.add({image->sprite, rectCorners(o, rect->size), c, false,
                             image->sprite ? image->sprite->version : 0});
        }
        if (const auto* text = o.getComponent<Text>();
            text && text->color.a > 0.0f && !text->text.empty()) {
            const Vec3 scale = o.lossyScale();
            const std::array<Vec3, 4> corners = rectCorners(o, rect->size);
            if (text->shadowColor.a > 0.0f) {
                Color shade = text->shadowColor;
                // The shadow fades with its text: alpha 0.5 under text at 0.4 gives 0.2.
                shade.a *= text->color.a;
                // With w = 0 the offset is turned and scaled by the object but not moved; the
                // corners already hold its position.
                const Vec3 offset = Vec3(o.worldMatrix() * Vec4(text->shadowOffset, 0.0f, 0.0f));
                std::array<Vec3, 4> shadowCorners = corners;
                for (Vec3& c : shadowCorners) {
                    c += offset;
                }
                // Added before the text, so the text draws over it.
                list.canvas.add(
                    {text->text, shadowCorners, text->fontSize * scale.y, shade, text->alignLeft});
            }
            list.canvas.add(
                {text->text, corners, text->fontSize * scale.y, text->color, text->alignLeft});
        }
    }
    for (const SceneObject* child : o.children()) {
        collectCanvas(*child, list);
    }
}

} // namespace

const RenderList& RenderListBuilder::build(Engine& engine) {
    RenderList& list = list_;
    // Back to the defaults, so a frame without a scene or main camera does not keep the last view.
    list.view = {};
    list.world.clear();
    list.canvas.clear();
    list.overlay.clear();
    Scene* scene = engine.scene();
    if (scene) {
        if (const Camera* camera = scene->mainCamera()) {
            const Vec3 p = camera->object().position();
            list.view = {{p.x, p.y}, engine.viewHalfHeight(*camera), camera->backgroundColor};
        }
        renderers_.clear();
        for (const SpriteRenderer* r : scene->spriteRenderers()) {
            if (r->enabled && r->sprite && r->color.a > 0.0f && !r->isDestroyed() &&
                r->object().activeInHierarchy()) {
                renderers_.push_back(r);
            }
        }
        // std::sort does not keep the order of equal keys, so the creation part of the key has to
        // settle ties.
        std::sort(renderers_.begin(), renderers_.end(),
                  [](const SpriteRenderer* a, const SpriteRenderer* b) {
                      return a->sortKey() < b->sortKey();
                  });
        for (const SpriteRenderer* r : renderers_) {
            list.world.push_back(
                {r->sprite, r->worldCorners(), r->color, r->flipX, r->sprite->version});
        }
        for (const Canvas* canvas : scene->canvases()) {
            if (canvas->object().activeInHierarchy()) {
                collectCanvas(canvas->object(), list);
            }
        }
    }
    for (const Overlay* overlay : engine.overlays()) {
        overlay->draw(list.overlay, engine.screen());
    }
    // After the plain overlays in the same layer, which puts modal ones on top.
    for (const ModalOverlay* modal : engine.modals()) {
        modal->draw(list.overlay, engine.screen());
    }
    list.fade = engine.sceneManager().fadeColour();
    return list;
}

RenderList buildRenderList(Engine& engine) {
    RenderListBuilder builder;
    // The result is copied out, as the builder and its list end with this call.
    return builder.build(engine);
}

} // namespace platform
