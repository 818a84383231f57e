#pragma once

#include "engine/Math.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Engine;

// What one frame shows, in drawing order, for a backend to put on screen. World and canvas
// items carry their corners in world units, which the view maps to pixels; overlay items carry
// theirs in screen pixels.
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
        float fontHeight = 0.0f;       // world units (pixels on the overlay)
        Color color = kWhite;
        bool alignLeft = false; // from the rectangle's left edge, not centred in it
    };
    // Images and labels interleaved in drawing order.
    struct Layer {
        std::vector<Quad> images;
        std::vector<Label> labels;
        // Element i is (isLabel, index into images or labels).
        std::vector<std::pair<bool, std::size_t>> order;

        void add(const Quad& image) {
            order.emplace_back(false, images.size());
            images.push_back(image);
        }
        void add(Label label) {
            order.emplace_back(true, labels.size());
            labels.push_back(std::move(label));
        }
    };
    struct View {
        Vec2 centre{0.0f};
        float orthographicSize = 5.0f;
        Color clearColor = kBlack;
    };

    View view;
    std::vector<Quad> world; // sorted by layer, order, creation
    Layer canvas;            // in hierarchy order
    Layer overlay;           // screen pixels: the engine's overlays, modal ones last
    Color fade{0.0f, 0.0f, 0.0f, 0.0f};

    // A digest of everything drawn: equal digests mean an unchanged picture.
    std::uint64_t digest() const;
};

// Gathers the current scene, the overlays and the fade of an engine.
RenderList buildRenderList(Engine& engine);

} // namespace platform
