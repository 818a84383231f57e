/*
 * Works out where a sprite stands in the world and keeps the renderer's layer name and index in
 * step. bounds() is built from worldCorners(), and renderedSize() from bounds(), so all three
 * follow the same transform.
 */
#include "engine/SpriteRenderer.hpp"

#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"

namespace platform {

void SpriteRenderer::setSortingLayerName(const std::string& name) {
    // The lookup throws on an unknown name, so it comes first: the old name and index then both
    // stay.
    layerIndex_ = scene().engine().sortingLayers().index(name);
    layerName_ = name;
}

void SpriteRenderer::onAttach() {
    scene().addSpriteRenderer(this);
}

std::array<Vec3, 4> SpriteRenderer::worldCorners() const {
    const Bounds local = sprite ? sprite->bounds() : Bounds{};
    const Mat4 m = object().worldMatrix();
    const std::array<Vec3, 4> corners{
        Vec3{local.min.x, local.min.y, 0}, Vec3{local.max.x, local.min.y, 0},
        Vec3{local.max.x, local.max.y, 0}, Vec3{local.min.x, local.max.y, 0}};
    std::array<Vec3, 4> world{};
    for (std::size_t i = 0; i < 4; ++i) {
        world[i] = Vec3(m * Vec4(corners[i], 1.0f));
    }
    return world;
}

Bounds SpriteRenderer::bounds() const {
    const auto corners = worldCorners();
    // Starts from a real corner: a zero box would always take in the world origin.
    Bounds b{corners[0], corners[0]};
    for (const Vec3& c : corners) {
        b.min = glm::min(b.min, c);
        b.max = glm::max(b.max, c);
    }
    return b;
}

SpriteRenderer& rendererOf(const SceneObject& object) {
    return *object.getComponent<SpriteRenderer>();
}

Vec3 renderedSize(const SceneObject& object) {
    return rendererOf(object).bounds().size();
}

} // namespace platform
