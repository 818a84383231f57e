#include "engine/RenderList.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Overlay.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

std::array<Vec3, 4> rectCorners(const SceneObject& o, Vec2 size) {
    const Mat4 m = o.worldMatrix();
    const Vec2 h = size * 0.5f;
    const std::array<Vec3, 4> local{Vec3{-h.x, -h.y, 0}, Vec3{h.x, -h.y, 0}, Vec3{h.x, h.y, 0},
                                    Vec3{-h.x, h.y, 0}};
    std::array<Vec3, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        out[i] = Vec3(m * Vec4(local[i], 1.0f));
    }
    return out;
}

void collectCanvas(const SceneObject& o, RenderList& list) {
    if (!o.activeSelf() || o.isDestroyed()) {
        return;
    }
    const auto* rect = o.getComponent<RectTransform>();
    if (rect && !o.getComponent<Canvas>()) {
        if (const auto* image = o.getComponent<Image>(); image && image->color.a > 0.0f) {
            Color c = image->color;
            if (const auto* b = o.getComponent<Button>(); b && b->pressed()) {
                c *= b->pressedTint;
            }
            list.canvas.add({image->sprite, rectCorners(o, rect->size), c, false});
        }
        if (const auto* text = o.getComponent<Text>();
            text && text->color.a > 0.0f && !text->text.empty()) {
            const Vec3 scale = o.lossyScale();
            const std::array<Vec3, 4> corners = rectCorners(o, rect->size);
            if (text->shadowColor.a > 0.0f) {
                Color shade = text->shadowColor;
                shade.a *= text->color.a;
                const Vec3 offset = Vec3(o.worldMatrix() * Vec4(text->shadowOffset, 0.0f, 0.0f));
                std::array<Vec3, 4> shadowCorners = corners;
                for (Vec3& c : shadowCorners) {
                    c += offset;
                }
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

template <class T> void mix(std::uint64_t& h, const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) {
        h = (h ^ b) * 1099511628211ull; // FNV-1a
    }
}

void mixQuad(std::uint64_t& h, const RenderList::Quad& q) {
    mix(h, reinterpret_cast<std::uintptr_t>(q.sprite));
    for (const Vec3& c : q.corners) {
        mix(h, c);
    }
    mix(h, q.color);
    mix(h, q.flipX);
}

void mixLayer(std::uint64_t& h, const RenderList::Layer& layer) {
    for (const RenderList::Quad& q : layer.images) {
        mixQuad(h, q);
    }
    for (const RenderList::Label& l : layer.labels) {
        for (char c : l.text) {
            mix(h, c);
        }
        for (const Vec3& c : l.corners) {
            mix(h, c);
        }
        mix(h, l.fontHeight);
        mix(h, l.color);
        mix(h, l.alignLeft);
    }
    // The same items in another order make another picture.
    mix(h, layer.order.size());
    for (const auto& [isLabel, index] : layer.order) {
        mix(h, isLabel);
        mix(h, index);
    }
}

} // namespace

RenderList buildRenderList(Engine& engine) {
    RenderList list;
    Scene* scene = engine.scene();
    if (scene) {
        if (const Camera* camera = scene->mainCamera()) {
            const Vec3 p = camera->object().position();
            list.view = {{p.x, p.y}, engine.viewHalfHeight(*camera), camera->backgroundColor};
        }
        std::vector<const SpriteRenderer*> renderers;
        for (const auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) {
                continue;
            }
            for (const auto* r : o->getComponents<SpriteRenderer>()) {
                if (r->enabled && r->sprite && r->color.a > 0.0f) {
                    renderers.push_back(r);
                }
            }
        }
        std::sort(renderers.begin(), renderers.end(),
                  [](const SpriteRenderer* a, const SpriteRenderer* b) {
                      return a->sortKey() < b->sortKey();
                  });
        list.world.reserve(renderers.size());
        for (const SpriteRenderer* r : renderers) {
            list.world.push_back({r->sprite, r->worldCorners(), r->color, r->flipX});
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
    for (const ModalOverlay* modal : engine.modals()) {
        modal->draw(list.overlay, engine.screen());
    }
    list.fade = engine.sceneManager().fadeColour();
    return list;
}

std::uint64_t RenderList::digest() const {
    std::uint64_t h = 14695981039346656037ull;
    mix(h, view.centre);
    mix(h, view.orthographicSize);
    mix(h, view.clearColor);
    for (const Quad& q : world) {
        mixQuad(h, q);
    }
    mixLayer(h, canvas);
    mixLayer(h, overlay);
    mix(h, fade);
    return h;
}

} // namespace platform
