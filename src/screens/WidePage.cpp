#include "screens/WidePage.hpp"

#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// The share of the view a wide page may fill, each way.
constexpr float kFillHeight = 0.94f;
constexpr float kFillWidth = 0.96f;
// The panel's picture: its face is 344 of its 400 pixels, the rest is its shadow.
constexpr float kFaceShare = 344.0f / 400.0f;

platform::Vec2 rectSize(const platform::SceneObject& o) {
    return o.getComponent<platform::RectTransform>()->size;
}

// A part's size and alignment, as built or in its wide place.
void shape(platform::SceneObject& o, platform::Vec2 size, bool alignLeft) {
    o.getComponent<platform::RectTransform>()->size = size;
    if (auto* text = o.getComponent<platform::Text>()) {
        text->alignLeft = alignLeft;
    }
}

bool builtAlignLeft(const platform::SceneObject& o) {
    const auto* text = o.getComponent<platform::Text>();
    return text && text->alignLeft;
}

} // namespace

platform::Vec2 viewInCanvas(const platform::SceneObject& canvas) {
    const platform::Scene& scene = canvas.scene();
    const platform::Camera* camera = scene.mainCamera();
    const platform::Vec2 c = canvasSize(canvas);
    if (!camera) {
        return c;
    }
    return scene.engine().viewSize(*camera) / canvas.localScale().y;
}

platform::Vec2 frameInCanvas(const platform::SceneObject& canvas) {
    const platform::Scene& scene = canvas.scene();
    const platform::Camera* camera = scene.mainCamera();
    const platform::Screen& frame = scene.frame();
    if (!camera || frame.height <= 0) {
        return canvasSize(canvas);
    }
    // The frame is as tall as the camera's orthographic size makes it.
    const float height = 2.0f * camera->orthographicSize;
    const float width = height * static_cast<float>(frame.width) / static_cast<float>(frame.height);
    return platform::Vec2{width, height} / canvas.localScale().y;
}

WidePart* WidePage::partOf(const platform::SceneObject& object) {
    for (WidePart& part : parts) {
        if (part.object == &object) {
            return &part;
        }
    }
    return nullptr;
}

void WidePage::capture() {
    builtPageSize_ = rectSize(*page);
    if (panel) {
        builtPanelSize_ = rectSize(*panel);
        builtPanelAt_ = panel->localPosition();
    }
    for (const WidePart& part : parts) {
        built_.push_back({part.object->localPosition(), part.object->localScale(),
                          rectSize(*part.object), builtAlignLeft(*part.object)});
    }
}

platform::Vec2 WidePage::wideBox(platform::Vec2& middle) const {
    platform::Vec2 low{1e9f};
    platform::Vec2 high{-1e9f};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const WidePart& part = parts[i];
        const platform::Vec2 size = part.size.x > 0.0f ? part.size : built_[i].size;
        const platform::Vec2 half = 0.5f * part.scale * size;
        low = glm::min(low, part.at - half);
        high = glm::max(high, part.at + half);
    }
    middle = 0.5f * (low + high);
    return high - low + platform::Vec2{2.0f * padding};
}

float WidePage::phoneGrowth(platform::Vec2 frame) const {
    const platform::Vec2 built = canvasSize(*canvas);
    if (!panel || frame.x <= built.x * 1.001f) {
        return 1.0f;
    }
    // Made for a taller phone than the one it is on now: the page grows into the width the
    // phone has, as a page made there is wide, as far as its panel fits the height.
    const float height = kFillHeight * frame.y / builtPanelSize_.y;
    return std::max(1.0f, std::min(frame.x / built.x, height));
}

void WidePage::arrange() {
    if (built_.empty()) {
        capture();
    }
    const platform::Vec2 frame = frameInCanvas(*canvas);
    const platform::Vec2 view = viewInCanvas(*canvas);
    platform::Vec2 middle{0.0f};
    const platform::Vec2 box = wideBox(middle);
    float k = 0.0f;
    if (view.x > frame.x * 1.001f) {
        k = std::min(kFillHeight * view.y / box.y, kFillWidth * view.x / box.x);
    }
    const float wideScale = k > 1.0f ? k : 0.0f;
    auto& pageRect = *page->getComponent<platform::RectTransform>();
    if (wideScale == 0.0f) {
        const float grow = phoneGrowth(frame);
        page->setLocalScale({grow, grow, 1.0f});
        // The veil to the view's edges, where the frame has taken another shape than the page's.
        pageRect.size = glm::max(builtPageSize_, view / grow);
        if (panel) {
            panel->getComponent<platform::RectTransform>()->size = builtPanelSize_;
            panel->setLocalPosition(builtPanelAt_);
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            parts[i].object->setLocalPosition(built_[i].at);
            parts[i].object->setLocalScale(built_[i].scale);
            shape(*parts[i].object, built_[i].size, built_[i].alignLeft);
        }
        return;
    }
    // The page grows about the view's middle; its veil still covers the whole view.
    page->setLocalScale({wideScale, wideScale, 1.0f});
    pageRect.size = view / wideScale;
    if (panel) {
        panel->getComponent<platform::RectTransform>()->size = box / kFaceShare;
        panel->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const WidePart& part = parts[i];
        part.object->setLocalPosition({part.at - middle, built_[i].at.z});
        const platform::Vec3 s = built_[i].scale * part.scale;
        part.object->setLocalScale({s.x, s.y, built_[i].scale.z});
        shape(*part.object, part.size.x > 0.0f ? part.size : built_[i].size,
              part.alignLeft || built_[i].alignLeft);
    }
}

} // namespace zarvo
