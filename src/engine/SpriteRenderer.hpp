#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <string>
#include <tuple>

namespace platform {

// Draws a sprite at its object's transform, in the order (sorting layer, sorting order,
// creation order).
class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    bool enabled = true;
    int sortingOrder = 0;
    Color color = kWhite;
    bool flipX = false;

    const std::string& sortingLayerName() const { return layerName_; }
    // Throws on a layer the game never defined: a typo there would silently misdraw.
    void setSortingLayerName(const std::string& name);

    // The sprite's four corners in world space (bottom-left, bottom-right, top-right, top-left),
    // through the object's full 3D transform.
    std::array<Vec3, 4> worldCorners() const;
    // World-space box around the four corners; a card turned 90 degrees about y has width 0.
    Bounds bounds() const;

    auto sortKey() const { return std::tuple(layerIndex_, sortingOrder, creationIndex()); }

protected:
    // The scene keeps a list of its sprite renderers.
    void onAttach() override;

private:
    std::string layerName_ = "Default";
    int layerIndex_ = 0;
};

// The renderer of an object that has one.
SpriteRenderer& rendererOf(const SceneObject& object);
// An object's size as drawn: its renderer's bounds in world units, scale and rotation included.
Vec3 renderedSize(const SceneObject& object);

} // namespace platform
