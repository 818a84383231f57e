#include "screens/MenuButtonController.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Scene.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Tweens.hpp"

namespace zarvo {

namespace {

// The sound switch in the settings store: 0 sound effects on, 1 off. Written only here.

void setColliderEnabled(const platform::SceneObject& object, bool enabled) {
    object.getComponent<platform::BoxCollider2D>()->enabled = enabled;
}

} // namespace

void MenuButtonController::setBackground(platform::SceneObject& menuBackground) {
    background = &menuBackground;
    setGreyOverlay();
    setVolumeIcons();
    setCloseButton();
    closeButton->getComponent<platform::Button>()->addClickHandler(
        *this, [this] { closeButtonClicked(); });
}

void MenuButtonController::setGreyOverlay() {
    const platform::Vec3 table = platform::renderedSize(*background);
    const platform::Vec3 veil = platform::renderedSize(*greyOverlay);
    greyOverlay->setLocalScale({table.x / veil.x, table.y / veil.y, 0.0f});
    greyOverlay->setPosition(background->position());
}

bool MenuButtonController::onTap() {
    setColliderEnabled(object(), false);
    setColliderEnabled(*singlePlayerStack, false);
    setColliderEnabled(*multiPlayerStack, false);
    setOverlayUp(true);
    startSequence(showMenu());
    return true;
}

platform::Sequence MenuButtonController::showMenu() {
    tweens().fade(platform::rendererOf(*greyOverlay), 0.6f, 0.5f);
    const int mute = scene().settings().getInt(keys::kMute);
    if (mute == 0) {
        tweens().fade(platform::rendererOf(*volumeIcon), 1.0f, 0.5f);
        setColliderEnabled(*volumeIcon, true);
        setColliderEnabled(*muteIcon, false);
    } else if (mute == 1) {
        tweens().fade(platform::rendererOf(*muteIcon), 1.0f, 0.5f);
        setColliderEnabled(*muteIcon, true);
        setColliderEnabled(*volumeIcon, false);
    }
    playEffect(scene(), audio, buttonClickAudio);
    tweens().fade(*closeButton->getComponent<platform::Image>(), 1.0f, 0.5f);
    tweens().fade(*closeButtonText->getComponent<platform::Text>(), 1.0f, 0.5f);
    co_await platform::wait(0.5);

    closeable = true;
}

void MenuButtonController::closeButtonClicked() {
    if (!closeable) {
        return;
    }
    playEffect(scene(), audio, buttonClickAudio);
    closeable = false;
    setColliderEnabled(object(), true);
    setColliderEnabled(*singlePlayerStack, true);
    setColliderEnabled(*multiPlayerStack, true);
    tweens().fade(platform::rendererOf(*greyOverlay), 0.0f, 0.0f);
    tweens().fade(platform::rendererOf(*volumeIcon), 0.0f, 0.0f);
    tweens().fade(platform::rendererOf(*muteIcon), 0.0f, 0.0f);
    tweens().fade(*closeButton->getComponent<platform::Image>(), 0.0f, 0.0f);
    tweens().fade(*closeButtonText->getComponent<platform::Text>(), 0.0f, 0.0f);
    setColliderEnabled(*volumeIcon, false);
    setColliderEnabled(*muteIcon, false);
    setOverlayUp(false);
}

void MenuButtonController::setCloseButton() {
    const auto& rect = *closeButton->getComponent<platform::RectTransform>();
    const float canvasWidth = canvas->object().getComponent<platform::RectTransform>()->width();
    const float k = canvas->object().localScale().y;
    const float s = (1.0f / rect.width()) * canvasWidth * 0.45f;
    closeButton->setLocalScale({s, s, 0.0f});
    const float iconHeight = platform::renderedSize(*volumeIcon).y;
    closeButton->setLocalPosition({0.0f, -0.5f * iconHeight / k - 0.5f * rect.height(), 0.0f});
}

void MenuButtonController::setVolumeIcons() {
    const float s = (1.0f / platform::renderedSize(*volumeIcon).y) *
                    platform::renderedSize(*background).y * 0.2f;
    volumeIcon->setLocalScale({s, s, 0.0f});
    muteIcon->setLocalScale({s, s, 0.0f});
    volumeIcon->setPosition(background->position());
    muteIcon->setPosition(background->position());
}

void MenuButtonController::changeVolume() {
    const int mute = scene().settings().getInt(keys::kMute);
    playEffect(scene(), audio, buttonClickAudio);
    // Set at once; a zero-length fade also stops the opening's fade-in of the icon, which would
    // otherwise bring a hidden icon back.
    if (mute == 0) {
        tweens().fade(platform::rendererOf(*volumeIcon), 0.0f, 0.0f);
        tweens().fade(platform::rendererOf(*muteIcon), 1.0f, 0.0f);
        setColliderEnabled(*muteIcon, true);
        setColliderEnabled(*volumeIcon, false);
        scene().settings().setInt(keys::kMute, 1);
    } else if (mute == 1) {
        tweens().fade(platform::rendererOf(*volumeIcon), 1.0f, 0.0f);
        tweens().fade(platform::rendererOf(*muteIcon), 0.0f, 0.0f);
        setColliderEnabled(*volumeIcon, true);
        setColliderEnabled(*muteIcon, false);
        scene().settings().setInt(keys::kMute, 0);
    }
}

bool MenuButtonController::backPressed() {
    if (!overlayShown()) {
        return false;
    }
    closeButtonClicked();
    return true;
}

bool MenuButtonController::overlayShown() const {
    return closeButton->getComponent<platform::Button>()->interactable;
}

void MenuButtonController::setOverlayUp(bool up) {
    closeButton->getComponent<platform::Button>()->interactable = up;
    for (platform::SceneObject* title : coveredTitles) {
        title->setActive(!up);
    }
    for (platform::SceneObject* row : overlayRows) {
        row->setActive(up);
    }
}

} // namespace zarvo
