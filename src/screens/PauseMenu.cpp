#include "screens/PauseMenu.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "engine/Ads.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/UiKit.hpp"
#include "screens/WidePage.hpp"
#include "screens/WinLoose_Controller.hpp"

#include <algorithm>

namespace zarvo {

namespace {

constexpr platform::Color kVeil{0.02f, 0.05f, 0.04f, 0.7f};
// The panel, in shares of the canvas width; on a wide screen it grows to fill this much of the
// view above the banner, each way.
constexpr platform::Vec2 kPanelWidths{0.8f, 0.55f};
constexpr float kWideFill = 0.8f;

} // namespace

bool PauseMenu::backPressed() {
    if (paused) {
        resume();
        return true;
    }
    if (matchRunning()) {
        pause();
        return true;
    }
    return false;
}

void PauseMenu::pause() {
    if (paused) {
        return;
    }
    if (!layer) {
        build();
    }
    paused = true;
    scene().engine().setScenePaused(true);
    playEffect(scene(), audio, clickAudio);
    show(true);
}

void PauseMenu::resume() {
    if (!paused) {
        return;
    }
    paused = false;
    show(false);
    scene().engine().setScenePaused(false);
    playEffect(scene(), audio, clickAudio);
}

void PauseMenu::leave() {
    // The fade to the menu runs on the clock: it goes on again first.
    paused = false;
    scene().engine().setScenePaused(false);
    resultScreen->leaveForMainMenu();
}

platform::Vec2 PauseMenu::veilSize() const {
    // The whole view: the canvas, and whatever the window shows round it (the felt of a wide
    // window, or the room a phone's canvas leaves when the phone has taken another shape).
    const platform::Vec2 c{canvas->width(), canvas->height()};
    return glm::max(c, viewInCanvas(canvas->object()));
}

void PauseMenu::onScreenChanged() {
    if (layer) {
        layer->getComponent<platform::RectTransform>()->size = veilSize();
        fitPanel();
    }
}

void PauseMenu::fitPanel() {
    // On a phone the panel stays as built; on a wider screen it grows as far as the view's
    // height above the banner allows, when that makes it larger, in the middle of that room.
    const platform::Vec2 c{canvas->width(), canvas->height()};
    const platform::Vec2 view = veilSize();
    const platform::Scene& s = scene();
    const platform::Screen& screen = s.engine().screen();
    const float banner =
        platform::smartBannerHeight(screen) * view.y / static_cast<float>(screen.height);
    const platform::Vec2 size = kPanelWidths * c.x;
    float k = std::min(kWideFill * (view.y - banner) / size.y, kWideFill * view.x / size.x);
    if (view.x <= c.x * 1.001f || k <= 1.0f) {
        k = 1.0f;
    }
    panel->setLocalScale({k, k, 1.0f});
    panel->setLocalPosition({0.0f, k > 1.0f ? 0.5f * banner : 0.0f, 0.0f});
}

void PauseMenu::build() {
    const platform::Vec2 c{canvas->width(), canvas->height()};
    platform::Scene& s = scene();
    // The veil is a button that does nothing: it keeps every tap off the table below.
    layer = &s.createObject(objects::kPauseLayer, &canvas->object());
    layer->addComponent<platform::RectTransform>().size = veilSize();
    auto& veil = layer->addComponent<platform::Image>();
    veil.sprite = &s.assets().sprite("images/veil.png");
    veil.color = kVeil;
    layer->addComponent<platform::Button>();

    panel = &uiPanel(s, *layer, "PausePanel", {0.0f, 0.0f}, kPanelWidths * c.x);
    const float font = 0.075f * c.x;
    uiLabel(s, *panel, "PauseTitle", kTitle, {0.0f, 0.17f * c.x}, {0.7f * c.x, 1.6f * font}, font,
            kUiGold);
    const platform::Vec2 buttonSize{0.55f * c.x, 0.13f * c.x};
    auto& resumeButton =
        uiButton(s, *panel, objects::kResumeButton, kResume, {0.0f, 0.02f * c.x}, buttonSize);
    auto& leaveButton =
        uiButton(s, *panel, objects::kLeaveMatchButton, kLeave, {0.0f, -0.16f * c.x}, buttonSize);
    resumeButton.getComponent<platform::Button>()->addClickHandler(*this, [this] { resume(); });
    leaveButton.getComponent<platform::Button>()->addClickHandler(*this, [this] { leave(); });
    fitPanel();
}

void PauseMenu::show(bool shown) {
    layer->setActive(shown);
}

} // namespace zarvo
