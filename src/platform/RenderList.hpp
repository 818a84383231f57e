#pragma once

#include "platform/Math.hpp"
#include "platform/Sprite.hpp"

#include <array>
#include <string>
#include <vector>

namespace platform {

class Engine;

// What one frame shows, in drawing order, for a backend to put on screen. World and canvas
// items carry their corners in world units; the view maps world units to pixels.
struct RenderList {
    struct Quad {
        const Sprite* sprite = nullptr; // nullptr: a plain coloured rectangle
        std::array<Vec3, 4> corners{};  // bottom-left, bottom-right, top-right, top-left
        Color color = kWhite;
        bool flipX = false;
    };
    struct Label {
        std::string text;
        std::array<Vec3, 4> corners{}; // the label's rectangle
        float fontHeight = 0.0f;       // world units
        Color color = kWhite;
    };
    struct View {
        Vec2 centre{0.0f};
        float orthographicSize = 5.0f;
        Color clearColor = kBlack;
    };

    View view;
    std::vector<Quad> world; // sorted by layer, order, creation
    std::vector<Quad> canvasImages;
    std::vector<Label> canvasLabels;
    // Canvas images and labels interleave in hierarchy order: element i of `canvasOrder` is
    // (isLabel, index).
    std::vector<std::pair<bool, std::size_t>> canvasOrder;
    std::vector<Rect> banners; // screen pixels
    bool interstitial = false;
    Color fade{0.0f, 0.0f, 0.0f, 0.0f};

    // A digest of everything drawn: equal digests mean an unchanged picture.
    std::uint64_t digest() const;
};

// Gathers the current scene, ads and fade of an engine.
RenderList buildRenderList(Engine& engine);

} // namespace platform
