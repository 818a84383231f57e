#include "screens/WideSettings.hpp"

#include "cards/WorldFit.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/MenuButtonController.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// Shares of the view's height: what each column may fill, the gap between them and the panel's
// margin round them; the panel may fill this much of the view's width.
constexpr float kColumnHeights = 0.82f;
constexpr float kGapHeights = 0.05f;
constexpr float kPaddingHeights = 0.04f;
constexpr float kFillWidth = 0.96f;
// On a phone the panel may reach this far towards the view's upper or lower edge.
constexpr float kEdgeFill = 0.96f;
// The panel's picture: its face is 344 of its 400 pixels, the rest is its shadow.
constexpr float kFaceShare = 344.0f / 400.0f;

platform::Bounds unite(const platform::Bounds& a, const platform::Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// What `o` and everything under it cover in the world: sprites and canvas rectangles.
platform::Bounds coverOf(const platform::SceneObject& o) {
    platform::Bounds b{platform::Vec3{1e9f}, platform::Vec3{-1e9f}};
    if (const auto* r = o.getComponent<platform::SpriteRenderer>(); r && r->sprite) {
        b = unite(b, r->bounds());
    }
    if (const auto* rect = o.getComponent<platform::RectTransform>()) {
        const platform::Vec3 half{0.5f * rect->size * platform::Vec2{o.lossyScale()}, 0.0f};
        b = unite(b, {o.position() - half, o.position() + half});
    }
    for (const platform::SceneObject* child : o.children()) {
        b = unite(b, coverOf(*child));
    }
    return b;
}

} // namespace

void WideSettings::capture() {
    MenuButtonController& o = *overlay;
    const auto add = [this](platform::SceneObject& part, int column) {
        built_.push_back({&part, part.position(), part.localScale(), column});
        columns_[column] = unite(columns_[column], coverOf(part));
    };
    for (platform::Bounds& c : columns_) {
        c = {platform::Vec3{1e9f}, platform::Vec3{-1e9f}};
    }
    for (platform::SceneObject* part :
         {&o.heading->object(), &o.soundLabel->object(), &o.soundState->object(), o.volumeIcon,
          o.muteIcon, o.closeButton}) {
        add(*part, 0);
    }
    for (platform::SceneObject* row : o.overlayRows) {
        add(*row, 1);
    }
    panelAt_ = o.panel->position();
    panelScale_ = o.panel->localScale();
    canvasAt_ = o.canvas->object().position();
    canvasUnit_ = o.canvas->object().localScale().y;
}

void WideSettings::followCanvas() {
    const platform::SceneObject& canvas = overlay->canvas->object();
    const platform::Vec3 at = canvas.position();
    const float unit = canvas.localScale().y;
    if (at == canvasAt_ && unit == canvasUnit_) {
        return;
    }
    // The frame took another shape and the canvas moved or shrank with it: the overlay's
    // sprites go with the canvas's labels and buttons, the whole held as the canvas holds it.
    const float grow = unit / canvasUnit_;
    const auto follow = [&](platform::Vec3 p) {
        const platform::Vec3 moved = at + (p - canvasAt_) * grow;
        return platform::Vec3{moved.x, moved.y, p.z};
    };
    for (Built& b : built_) {
        b.at = follow(b.at);
        if (!b.object->parent()) {
            b.scale *= platform::Vec3{grow, grow, 1.0f};
        }
    }
    for (platform::Bounds& c : columns_) {
        c = {follow(c.min), follow(c.max)};
    }
    panelAt_ = follow(panelAt_);
    panelScale_ *= platform::Vec3{grow, grow, 1.0f};
    canvasAt_ = at;
    canvasUnit_ = unit;
}

float WideSettings::phoneGrowth(const ViewRect& view) const {
    const platform::SceneObject& canvas = overlay->canvas->object();
    const float built = canvas.getComponent<platform::RectTransform>()->size.x * canvasUnit_;
    if (view.width <= built * 1.001f) {
        return 1.0f;
    }
    // Made on a taller phone than the one it is on now: the overlay grows about its panel's
    // middle into the width the phone has, as an overlay made there is wide, as far as the
    // panel stays clear of the view's upper and lower edges.
    const platform::SceneObject& panel = *overlay->panel;
    const float half =
        0.5f * platform::rendererOf(panel).sprite->bounds().size().y * panelScale_.y * kFaceShare;
    const float room = std::min(panelAt_.y - view.bottom, view.bottom + view.height - panelAt_.y);
    return std::max(1.0f, std::min(view.width / built, kEdgeFill * room / half));
}

void WideSettings::arrange() {
    if (built_.empty()) {
        capture();
    }
    followCanvas();
    platform::Scene& s = scene();
    const ViewRect view = viewOf(*camera, s.engine());
    // The scales of the left and right column; 0 while the overlay keeps the phone's layout.
    platform::Vec2 scales{0.0f, 0.0f};
    if (viewExceeds(*background, *camera, s.engine())) {
        const platform::Vec3 left = columns_[0].size();
        const platform::Vec3 right = columns_[1].size();
        platform::Vec2 k{kColumnHeights * view.height / left.y,
                         kColumnHeights * view.height / right.y};
        const float room =
            kFillWidth * view.width - (kGapHeights + 2.0f * kPaddingHeights) * view.height;
        k *= std::min(1.0f, room / (k.x * left.x + k.y * right.x));
        if (std::min(k.x, k.y) > 1.0f) {
            scales = k;
        }
    }
    MenuButtonController& o = *overlay;
    if (scales.x == 0.0f) {
        // About the canvas's middle, as large as built or larger on a phone wider for its
        // height than the one the overlay was made on.
        const float g = phoneGrowth(view);
        const auto grown = [&](platform::Vec3 at) {
            const platform::Vec3 p = panelAt_ + g * (at - panelAt_);
            return platform::Vec3{p.x, p.y, at.z};
        };
        const platform::Vec3 scale{g, g, 1.0f};
        for (const Built& b : built_) {
            b.object->setPosition(grown(b.at));
            b.object->setLocalScale(b.scale * scale);
        }
        o.panel->setPosition(grown(panelAt_));
        o.panel->setLocalScale(panelScale_ * scale);
        return;
    }
    // The two columns side by side round the view's middle.
    const platform::Vec2 width{scales.x * columns_[0].size().x, scales.y * columns_[1].size().x};
    const float gap = kGapHeights * view.height;
    const float total = width.x + gap + width.y;
    const platform::Vec3 middle{view.left + 0.5f * view.width, view.bottom + 0.5f * view.height,
                                0.0f};
    const platform::Vec3 centres[2] = {{middle.x - 0.5f * total + 0.5f * width.x, middle.y, 0.0f},
                                       {middle.x + 0.5f * total - 0.5f * width.y, middle.y, 0.0f}};
    for (const Built& b : built_) {
        const float k = b.column == 0 ? scales.x : scales.y;
        const platform::Vec3 from = 0.5f * (columns_[b.column].min + columns_[b.column].max);
        const platform::Vec3 at = centres[b.column] + k * (b.at - from);
        b.object->setPosition({at.x, at.y, b.at.z});
        b.object->setLocalScale({b.scale.x * k, b.scale.y * k, b.scale.z});
    }
    // The panel round both columns.
    const float height =
        std::max(scales.x * columns_[0].size().y, scales.y * columns_[1].size().y) +
        2.0f * kPaddingHeights * view.height;
    const platform::Vec2 face{total + 2.0f * kPaddingHeights * view.height, height};
    const platform::Vec3 own = platform::rendererOf(*o.panel).sprite->bounds().size();
    o.panel->setLocalScale({face.x / kFaceShare / own.x, face.y / kFaceShare / own.y, 1.0f});
    o.panel->setPosition({middle.x, middle.y, panelAt_.z});
}

} // namespace zarvo
