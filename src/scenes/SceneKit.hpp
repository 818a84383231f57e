#pragma once

#include "cards/GameNames.hpp"
#include "engine/Assets.hpp"
#include "engine/Camera.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

#include <string>

namespace zarvo {

// Small helpers for the scene builders: the pieces every scene has.
class SceneKit {
public:
    explicit SceneKit(platform::Scene& scene) : scene_(scene) {}

    // The main camera, orthographic size 5, at the usual depth. `surround` fills what the
    // scene's picture leaves of a window of another shape: the colour of its background's rim.
    platform::SceneObject& camera(platform::Color surround) {
        auto& o = scene_.createObject(objects::kCamera);
        auto& c = o.addComponent<platform::Camera>();
        c.orthographicSize = 5.0f;
        c.backgroundColor = surround;
        o.setPosition({0.0f, 0.0f, -10.0f});
        scene_.setMainCamera(&c);
        return o;
    }

    // A sprite object with its renderer.
    platform::SceneObject& sprite(const std::string& name, const std::string& picture,
                                  const std::string& layer, int order) {
        auto& o = scene_.createObject(name);
        auto& r = o.addComponent<platform::SpriteRenderer>();
        r.sprite = &scene_.assets().sprite(picture);
        r.setSortingLayerName(layer);
        r.sortingOrder = order;
        return o;
    }

    platform::SceneObject& background(const std::string& picture) {
        return sprite(objects::kBackground, picture, "Background", 0);
    }

private:
    platform::Scene& scene_;
};

} // namespace zarvo
