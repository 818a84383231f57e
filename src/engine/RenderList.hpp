#pragma once

#include "engine/Math.hpp"
#include "engine/Sprite.hpp"

#include <array>
#include <cstdint>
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
        // The sprite's picture version as the list was built: a picture swapped for a sharper
        // one draws another frame, though nothing moved.
        std::uint64_t pictureVersion = 0;
        bool operator==(const Quad&) const = default;
    };
    struct Label {
        std::string text;
        std::array<Vec3, 4> corners{}; // the label's rectangle
        float fontHeight = 0.0f;       // world units (pixels on the overlay)
        Color color = kWhite;
        bool alignLeft = false; // from the rectangle's left edge, not centred in it
        bool operator==(const Label&) const = default;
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
        void clear() {
            images.clear();
            labels.clear();
            order.clear();
        }
        bool operator==(const Layer&) const = default;
    };
    struct View {
        Vec2 centre{0.0f};
        float orthographicSize = 5.0f;
        Color clearColor = kBlack;
        bool operator==(const View&) const = default;
    };

    View view;
    std::vector<Quad> world; // sorted by layer, order, creation
    Layer canvas;            // in hierarchy order
    Layer overlay;           // screen pixels: the engine's overlays, modal ones last
    Color fade{0.0f, 0.0f, 0.0f, 0.0f};

    // Equal lists draw the same picture.
    bool operator==(const RenderList&) const = default;
};

class SpriteRenderer;

// Gathers the current scene, the overlays and the fade of an engine, frame after frame, into
// storage it keeps: once the scene has been drawn, a frame costs no allocation, and a frame whose
// picture has not changed (compared with the last one drawn) costs little more than the walk.
class RenderListBuilder {
public:
    // The list of the engine's frame as it is now; valid until the next build.
    const RenderList& build(Engine& engine);

private:
    RenderList list_;
    std::vector<const SpriteRenderer*> renderers_;
};

// The same, once: for a caller that looks at one frame.
RenderList buildRenderList(Engine& engine);

} // namespace platform
