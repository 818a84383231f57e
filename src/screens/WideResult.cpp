#include "screens/WideResult.hpp"

#include "cards/GameNames.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Ads.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "screens/WidePage.hpp"

#include <algorithm>
#include <cstring>

namespace zarvo {

namespace {

// In canvas widths: the middles of the two columns, their outer edges and the panel's margin.
constexpr float kLeftColumn = -0.275f;
constexpr float kRightColumn = 0.45f;
constexpr float kHalfWidth = 0.675f;
constexpr float kPadding = 0.05f;
// Face to face, the row's middles of the title, the icon and the buttons, its outer edges and
// its margin.
constexpr float kRowTitle = -0.4f;
constexpr float kRowIcon = 0.175f;
constexpr float kRowButtons = 0.575f;
constexpr float kRowHalfWidth = 0.8f;
constexpr float kRowPadding = 0.02f;
// The shares of its band and of the view's width the wide screen may fill.
constexpr float kFillBand = 0.95f;
constexpr float kFillWidth = 0.94f;
// Face to face, in canvas heights: the felt between the seats' halves.
constexpr float kSeatGap = 0.015f;
// The panel's picture: its face is 344 of its 400 pixels, the rest is its shadow.
constexpr float kPanelFace = 344.0f / 400.0f;
// On a phone the panel may reach this far towards the view's upper edge or the banner.
constexpr float kEdgeFill = 0.96f;

// Where a side's parts go on a wide screen, in its own units.
struct Columns {
    platform::Vec2 title{0.0f};
    platform::Vec2 icon{0.0f};
    platform::Vec2 playAgain{0.0f};
    platform::Vec2 mainMenu{0.0f};
};

float rectHeight(const platform::SceneObject& o) {
    return o.getComponent<platform::RectTransform>()->height();
}

// The canvas lies over the camera: it follows it at the start of each frame, and the camera
// may have moved since.
platform::Vec3 canvasMiddle(const platform::SceneObject& canvas) {
    const platform::Vec3 camera = canvas.scene().mainCamera()->object().position();
    return {camera.x, camera.y, 0.0f};
}

} // namespace

void WideResult::capture(std::vector<ResultSide> sides, platform::SceneObject& panel,
                         platform::RectTransform& canvas, float iconMiddle, float iconHeight) {
    sides_ = std::move(sides);
    panel_ = &panel;
    canvas_ = &canvas;
    iconMiddle_ = iconMiddle;
    iconHeight_ = iconHeight;
    titleY_ = sides_.front().titles.front()->localPosition().y;
    phoneScale_ = sides_.front().side->localScale().y;
    const auto keep = [this](platform::SceneObject* o) {
        phone_.push_back({o, o->localPosition(), o->localScale(), o->localRotation()});
    };
    keep(panel_);
    for (const ResultSide& s : sides_) {
        keep(s.side);
        for (const auto& parts : {s.titles, s.icons, s.buttons}) {
            for (platform::SceneObject* o : parts) {
                keep(o);
            }
        }
    }
    canvasAt_ = canvasMiddle(canvas.object());
    canvasUnit_ = canvas.object().localScale().y;
    // The near side's icons have their scale before any fitting: the far ones copy it.
    const platform::Vec3 sideScale = sides_.front().side->localScale();
    for (const platform::SceneObject* icon : sides_.front().icons) {
        iconScales_.push_back(icon->localScale() / platform::Vec3{sideScale.x, sideScale.y, 1.0f});
    }
}

void WideResult::restore() {
    for (const Placed& p : phone_) {
        p.object->setLocalPosition(p.at);
        p.object->setLocalScale(p.scale);
        p.object->setLocalRotation(p.rotation);
    }
    for (const ResultSide& s : sides_) {
        placeLines(s, 0.0f);
    }
    growOnPhone();
}

void WideResult::growOnPhone() {
    const platform::SceneObject& canvas = canvas_->object();
    const platform::Scene& scene = canvas.scene();
    const platform::Camera& camera = *scene.mainCamera();
    const float unit = canvas.localScale().y;
    const platform::Vec2 view = scene.engine().viewSize(camera);
    const float built = canvas_->width() * unit;
    if (view.x <= built * 1.001f) {
        return;
    }
    // Made on a taller phone than the one it is on now: the screen grows about its panel's
    // middle into the width the phone has, as a screen made there is wide, as far as the panel
    // stays clear of the view's upper edge and of the banner.
    const platform::Vec3 middle = canvasMiddle(canvas);
    const platform::Vec3 pivot = panel_->position();
    const platform::Screen& screen = scene.engine().screen();
    const float banner =
        platform::smartBannerHeight(screen) * view.y / static_cast<float>(screen.height);
    const float half = 0.5f * kPanelFace * platform::rendererOf(*panel_).bounds().size().y;
    const float room =
        std::min(pivot.y - (middle.y - 0.5f * view.y + banner), middle.y + 0.5f * view.y - pivot.y);
    const float g = std::min(view.x / built, kEdgeFill * room / half);
    if (g <= 1.0f) {
        return;
    }
    const platform::Vec3 grow{g, g, 1.0f};
    const auto grown = [&](platform::Vec3 at) {
        const platform::Vec3 p = pivot + g * (at - pivot);
        return platform::Vec3{p.x, p.y, at.z};
    };
    panel_->setLocalScale(panel_->localScale() * grow);
    for (const ResultSide& s : sides_) {
        for (platform::SceneObject* icon : s.icons) {
            icon->setPosition(grown(icon->position()));
            icon->setLocalScale(icon->localScale() * grow);
        }
        // A side lies on the canvas, in its units from the canvas's middle.
        const platform::Vec3 at = s.side->localPosition();
        const platform::Vec3 world = grown(middle + unit * platform::Vec3{at.x, at.y, 0.0f});
        s.side->setLocalPosition({(world.x - middle.x) / unit, (world.y - middle.y) / unit, at.z});
        s.side->setLocalScale(s.side->localScale() * grow);
    }
}

void WideResult::placeLines(const ResultSide& s, float x) const {
    for (platform::SceneObject* child : s.side->children()) {
        if (std::strcmp(child->name().c_str(), objects::kResultLine) == 0 ||
            std::strcmp(child->name().c_str(), objects::kEndReason) == 0) {
            const platform::Vec3 at = child->localPosition();
            child->setLocalPosition({x, at.y, at.z});
        }
    }
}

void WideResult::setShown(bool shown) {
    shown_ = shown;
    arrange();
}

void WideResult::coverTheTablesWords(bool wide) const {
    if (platform::SceneObject* words = canvas_->object().scene().find(objects::kTableCanvas)) {
        words->setActive(!(wide && shown_));
    }
}

void WideResult::arrange() {
    if (panel_) {
        followCanvas();
        coverTheTablesWords(arrangeForView());
    }
}

void WideResult::followCanvas() {
    const platform::SceneObject& canvas = canvas_->object();
    const platform::Vec3 at = canvasMiddle(canvas);
    const float unit = canvas.localScale().y;
    if (at == canvasAt_ && unit == canvasUnit_) {
        return;
    }
    const float grow = unit / canvasUnit_;
    const platform::Vec3 scale{grow, grow, 1.0f};
    for (Placed& p : phone_) {
        if (!p.object->parent()) {
            p.at = at + (p.at - canvasAt_) * scale;
            p.scale *= scale;
        }
    }
    for (platform::Vec3& s : iconScales_) {
        s *= scale;
    }
    canvasAt_ = at;
    canvasUnit_ = unit;
}

bool WideResult::arrangeForView() {
    platform::SceneObject& canvasObject = canvas_->object();
    const platform::Scene& scene = canvasObject.scene();
    const platform::Vec2 c{canvas_->width(), canvas_->height()};
    const platform::Vec2 view = viewInCanvas(canvasObject);
    const platform::Screen& screen = scene.engine().screen();
    const float banner =
        platform::smartBannerHeight(screen) * view.y / static_cast<float>(screen.height);
    const bool faceToFace = sides_.size() > 1;

    // One side's parts, in its own units as the phone's layout has them: the title with the
    // lines under it, the icon and the buttons. For one person the title and icon stand in a
    // column beside the buttons; face to face each seat has only a strip of the height, and
    // title, icon and buttons stand in a row.
    const ResultSide& near = sides_.front();
    const float t = rectHeight(*near.titles.front());
    const platform::SceneObject& button = *near.buttons.front();
    const float buttonHeight = rectHeight(button) * button.localScale().y;
    Columns at;
    float top = titleY_ + 0.42f * t;
    float bottom = iconMiddle_ - 0.5f * iconHeight_ - 0.08f * t;
    float halfWidth = kHalfWidth;
    float padding = kPadding;
    if (faceToFace) {
        top = titleY_ + 0.42f * t;
        bottom = titleY_ - 0.5f * t;
        const float middle = 0.5f * (top + bottom);
        const float half = 0.5f * std::max({top - bottom, iconHeight_, 2.4f * buttonHeight});
        top = middle + half;
        bottom = middle - half;
        halfWidth = kRowHalfWidth;
        padding = kRowPadding;
        at = {{kRowTitle * c.x, titleY_},
              {kRowIcon * c.x, middle},
              {kRowButtons * c.x, middle + 0.7f * buttonHeight},
              {kRowButtons * c.x, middle - 0.7f * buttonHeight}};
    } else {
        const float middle = 0.5f * (top + bottom);
        at = {{kLeftColumn * c.x, titleY_},
              {kLeftColumn * c.x, iconMiddle_},
              {kRightColumn * c.x, middle + 0.75f * buttonHeight},
              {kRightColumn * c.x, middle - 0.75f * buttonHeight}};
    }
    const float middle = 0.5f * (top + bottom);
    // A column of buttons takes room for a row and a half under them too.
    const float least = faceToFace ? 0.0f : 3.0f * buttonHeight;
    const platform::Vec2 box{2.0f * (halfWidth + padding) * c.x,
                             std::max(top - bottom, least) + 2.0f * padding * c.x};

    // The band each side may fill: above the banner; face to face, each its half of that.
    const float gap = kSeatGap * c.y;
    const float bandBottom = -0.5f * view.y + banner;
    const float bandTop = faceToFace ? -gap : 0.5f * view.y;
    const float band = bandTop - bandBottom;
    const float k = std::min(kFillBand * band / box.y, kFillWidth * view.x / box.x);
    const bool wider = view.x > c.x * 1.001f;
    if (!wider || k <= phoneScale_) {
        restore();
        return false;
    }
    const float bandMiddle = 0.5f * (bandTop + bandBottom);
    const platform::Vec3 nearAt{0.0f, bandMiddle - k * middle, 0.0f};
    const float unit = canvasObject.localScale().y;
    // The canvas lies over the camera (it follows it at the start of each frame).
    const platform::Vec3 origin = scene.mainCamera()->object().position();
    const platform::Quat turned = platform::quatFromEuler({0.0f, 0.0f, 180.0f});
    const platform::Quat upright{1.0f, 0.0f, 0.0f, 0.0f};
    for (const ResultSide& s : sides_) {
        const float sign = s.turned ? -1.0f : 1.0f;
        s.side->setLocalPosition(sign * nearAt);
        s.side->setLocalScale({k, k, 1.0f});
        s.side->setLocalRotation(s.turned ? turned : upright);
        for (platform::SceneObject* o : s.titles) {
            o->setLocalPosition({at.title, 0.0f});
        }
        placeLines(s, at.title.x);
        s.buttons[0]->setLocalPosition({at.playAgain, 0.0f});
        s.buttons[1]->setLocalPosition({at.mainMenu, 0.0f});
        const platform::Vec3 iconAt = nearAt + k * platform::Vec3{at.icon, 0.0f};
        for (std::size_t i = 0; i < s.icons.size(); ++i) {
            s.icons[i]->setPosition(origin + sign * unit * iconAt);
            s.icons[i]->setLocalScale(iconScales_[i] * platform::Vec3{k, k, 1.0f});
            s.icons[i]->setLocalRotation(s.turned ? turned : upright);
        }
    }
    // The panel round everything: one seat's box, or both and the felt between them.
    const float boxMiddle = bandMiddle;
    const float panelTop =
        faceToFace ? -(boxMiddle - 0.5f * k * box.y) : boxMiddle + 0.5f * k * box.y;
    const float panelBottom = boxMiddle - 0.5f * k * box.y;
    const platform::Vec3 own = platform::rendererOf(*panel_).sprite->bounds().size();
    const platform::Vec2 face{k * box.x * unit, (panelTop - panelBottom) * unit};
    panel_->setLocalScale({face.x / kPanelFace / own.x, face.y / kPanelFace / own.y, 1.0f});
    panel_->setPosition(origin +
                        platform::Vec3{0.0f, 0.5f * (panelTop + panelBottom) * unit, 0.0f});
    return true;
}

} // namespace zarvo
