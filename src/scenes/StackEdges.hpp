#pragma once

#include "cards/GameNames.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zarvo {

// The visible thickness of a face-down stack: up to three darker card edges peeking out under
// it, one fewer for every five cards gone. The cards of a stack all lie at one spot, so the
// edges are what tells a full stack from its last card.
class StackEdges {
public:
    static constexpr int kMost = 3;
    // Each edge lies this fraction of the table's height below the one above it.
    static constexpr float kStepHeights = 0.004f;

    // Under the stack at `at`, each edge `step` lower than the one above it.
    StackEdges(platform::Scene& scene, const platform::Sprite& back, platform::Vec3 cardScale,
               platform::Vec3 at, float step) {
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            auto& o = scene.createObject(objects::kStackEdge);
            o.setLocalScale(cardScale);
            o.setPosition(at - platform::Vec3{0.0f, step * static_cast<float>(i + 1), 0.0f});
            auto& r = o.addComponent<platform::SpriteRenderer>();
            r.sprite = &back;
            r.setSortingLayerName("Default");
            // The lowest edge first, so the one nearest the stack lies on top.
            r.sortingOrder = kMost - static_cast<int>(i);
            r.color = kEdgeTint;
            edges_[i] = &r;
        }
    }

    // Under the stack at `at` again, for cards of `cardScale`.
    void moveTo(platform::Vec3 at, float step, platform::Vec3 cardScale) {
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            platform::SceneObject& o = edges_[i]->object();
            o.setLocalScale(cardScale);
            o.setPosition(at - platform::Vec3{0.0f, step * static_cast<float>(i + 1), 0.0f});
        }
    }

    // How many edges a stack of n cards shows: none under a single card.
    static int edgesFor(std::size_t cards) {
        return cards <= 1 ? 0 : std::min(kMost, static_cast<int>((cards + 3) / 5));
    }

    void show(std::size_t cards) {
        const int shown = edgesFor(cards);
        for (std::size_t i = 0; i < edges_.size(); ++i) {
            edges_[i]->enabled = static_cast<int>(i) < shown;
        }
    }

private:
    static constexpr platform::Color kEdgeTint{0.42f, 0.46f, 0.58f, 1.0f};
    std::array<platform::SpriteRenderer*, kMost> edges_{};
};

} // namespace zarvo
