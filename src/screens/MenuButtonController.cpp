/*
 * Runs the menu's sound panel: the gear opens it, the volume and mute icons flip the stored
 * switch, and the close button or Back takes it away. setBackground lays everything out first and
 * hooks up the close button. A tap then blocks the menu beneath and starts showMenu, which fades
 * the panel in and sets `closeable` at its end. Closing undoes these steps at once. The stored
 * mute value decides which icon shows and takes taps.
 */
#include "screens/MenuButtonController.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "cards/WorldFit.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"

namespace zarvo {

namespace {

// The sound switch in the settings store: 0 sound effects on, 1 off. Written only here.

// The panel, in fractions of the table: it covers both mode stacks (the single-player one
// ends below 0.62 of the height on every phone, the two-player one starts above 0.21) and keeps
// a free row under the close button.
constexpr float kPanelWidths = 0.86f;
constexpr float kPanelTop = 0.71f;
constexpr float kPanelBottom = 0.19f;
constexpr float kHeadingY = 0.655f;
// Only the red, green and blue of these two are used; showSoundState keeps the label's own alpha.
constexpr platform::Color kOnColour{0.55f, 0.86f, 1.0f, 1.0f};
constexpr platform::Color kOffColour{0.70f, 0.73f, 0.75f, 1.0f};

// The object must carry a box collider, as the result is used without a check.
void setColliderEnabled(const platform::SceneObject& object, bool enabled) {
    object.getComponent<platform::BoxCollider2D>()->enabled = enabled;
}

} // namespace

void MenuButtonController::setBackground(platform::SceneObject& menuBackground) {
    background = &menuBackground;
    // The order counts: the close button and the panel's labels are placed by the volume icon's
    // rendered size, so the icons must have their scale before either is set. All four steps
    // measure the background, which is why it is stored first.
    setGreyOverlay();
    setVolumeIcons();
    setCloseButton();
    setPanel();
    closeButton->getComponent<platform::Button>()->addClickHandler(
        *this, [this] { closeButtonClicked(); });
}

void MenuButtonController::setGreyOverlay() {
    // From the veil's own picture: it may have been fitted before, to another frame.
    stretchOver(*greyOverlay, *background);
    veilTheView(*greyOverlay, *background);
}

void MenuButtonController::onScreenChanged() {
    // The screen may change before setBackground has given a background to fit the veil to.
    if (background) {
        setGreyOverlay();
    }
}

bool MenuButtonController::onTap() {
    // The gear and both stacks stop taking taps while the panel lies over them; closeButtonClicked
    // turns them on again.
    setColliderEnabled(object(), false);
    setColliderEnabled(*singlePlayerStack, false);
    setColliderEnabled(*multiPlayerStack, false);
    // Comes before the sequence, so the panel's rows are active when their fades begin.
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
        // The two icons lie on the same spot, so just the visible one may take the tap.
        setColliderEnabled(*muteIcon, false);
    } else if (mute == 1) {
        tweens().fade(platform::rendererOf(*muteIcon), 1.0f, 0.5f);
        setColliderEnabled(*muteIcon, true);
        setColliderEnabled(*volumeIcon, false);
    }
    playEffect(scene(), audio, buttonClickAudio);
    // The word and colour are set while the fade-in is only starting; the label's alpha is left to
    // fadePanel.
    showSoundState(mute);
    fadePanel(1.0f, 0.5f);
    tweens().fade(*closeButton->getComponent<platform::Image>(), 1.0f, 0.5f);
    tweens().fade(*closeButtonText->getComponent<platform::Text>(), 1.0f, 0.5f);
    // As long as the fades above, so the panel cannot be closed while it is still appearing.
    co_await platform::wait(0.5);

    closeable = true;
}

void MenuButtonController::closeButtonClicked() {
    if (!closeable) {
        return;
    }
    playEffect(scene(), audio, buttonClickAudio);
    // A second click does nothing until showMenu has run to its end again.
    closeable = false;
    setColliderEnabled(object(), true);
    setColliderEnabled(*singlePlayerStack, true);
    setColliderEnabled(*multiPlayerStack, true);
    tweens().fade(platform::rendererOf(*greyOverlay), 0.0f, 0.0f);
    tweens().fade(platform::rendererOf(*volumeIcon), 0.0f, 0.0f);
    tweens().fade(platform::rendererOf(*muteIcon), 0.0f, 0.0f);
    tweens().fade(*closeButton->getComponent<platform::Image>(), 0.0f, 0.0f);
    tweens().fade(*closeButtonText->getComponent<platform::Text>(), 0.0f, 0.0f);
    fadePanel(0.0f, 0.0f);
    // Both go off whichever was in use, or a hidden icon would still take taps meant for the menu.
    setColliderEnabled(*volumeIcon, false);
    setColliderEnabled(*muteIcon, false);
    setOverlayUp(false);
}

void MenuButtonController::setCloseButton() {
    const auto& rect = *closeButton->getComponent<platform::RectTransform>();
    const float canvasWidth = canvas->object().getComponent<platform::RectTransform>()->width();
    const float k = canvas->object().localScale().y;
    // Makes the button 0.45 of the canvas's width: a rect 200 wide on a canvas of 1000 gets the
    // scale 2.25 and comes out at 450.
    const float s = (1.0f / rect.width()) * canvasWidth * 0.45f;
    closeButton->setLocalScale({s, s, 0.0f});
    const float iconHeight = platform::renderedSize(*volumeIcon).y;
    // The icon is measured in world units, and dividing by the canvas's scale turns that into
    // canvas units. With an icon 2 high, a scale of 0.01 and a rect 80 high, the button lies at
    // -100 - 40 = -140, below the icon's middle.
    closeButton->setLocalPosition({0.0f, -0.5f * iconHeight / k - 0.5f * rect.height(), 0.0f});
}

void MenuButtonController::setVolumeIcons() {
    // Brings the icon to a fifth of the background's height: 2 high against 20 gives a scale of 2.
    // The scale is set outright and not multiplied, so the icon is expected at scale 1 when
    // measured. The mute icon takes the same scale without being measured.
    const float s = (1.0f / platform::renderedSize(*volumeIcon).y) *
                    platform::renderedSize(*background).y * 0.2f;
    volumeIcon->setLocalScale({s, s, 0.0f});
    muteIcon->setLocalScale({s, s, 0.0f});
    volumeIcon->setPosition(background->position());
    muteIcon->setPosition(background->position());
}

void MenuButtonController::changeVolume() {
    const int mute = scene().settings().getInt(keys::kMute);
    // The click is played while the old setting still stands, before the new one is written below.
    playEffect(scene(), audio, buttonClickAudio);
    // Set at once; a zero-length fade also stops the opening's fade-in of the icon, which would
    // otherwise bring a hidden icon back.
    if (mute == 0) {
        tweens().fade(platform::rendererOf(*volumeIcon), 0.0f, 0.0f);
        tweens().fade(platform::rendererOf(*muteIcon), 1.0f, 0.0f);
        setColliderEnabled(*muteIcon, true);
        setColliderEnabled(*volumeIcon, false);
        scene().settings().setInt(keys::kMute, 1);
        showSoundState(1);
    } else if (mute == 1) {
        tweens().fade(platform::rendererOf(*volumeIcon), 1.0f, 0.0f);
        tweens().fade(platform::rendererOf(*muteIcon), 0.0f, 0.0f);
        setColliderEnabled(*volumeIcon, true);
        setColliderEnabled(*muteIcon, false);
        scene().settings().setInt(keys::kMute, 0);
        showSoundState(0);
    }
}

void MenuButtonController::setPanel() {
    const platform::Vec3 table = platform::renderedSize(*background);
    const platform::Vec3 centre = background->position();
    // The panel's face is 344 of its picture's 400 pixels; the rest is its shadow.
    const platform::Vec3 picture = platform::renderedSize(*panel) * (344.0f / 400.0f);
    const float width = kPanelWidths * table.x;
    const float height = (kPanelTop - kPanelBottom) * table.y;
    const platform::Vec3 scale = panel->localScale();
    // Multiplies the present scale, so laying the panel out again gives the same size. On a table
    // 10 wide the face should be 8.6; a picture 4 wide has a face of 3.44, so its scale grows 2.5
    // times.
    panel->setLocalScale({scale.x * width / picture.x, scale.y * height / picture.y, 1.0f});
    // Heights are fractions counted up from world y 0, which puts the panel's middle at 0.45 of
    // the table's height.
    panel->setPosition({centre.x, 0.5f * (kPanelTop + kPanelBottom) * table.y, 0.0f});

    // The labels live on the canvas, which is centred on the background.
    const float k = canvas->object().localScale().y;
    // Takes places and sizes in world units and divides them by the canvas's scale; the rect is
    // 1.6 times the font's height to leave the line some room.
    const auto place = [&](platform::Text& text, float x, float y, float rectWidth, float font) {
        auto& rect = *text.object().getComponent<platform::RectTransform>();
        rect.size = {rectWidth / k, 1.6f * font / k};
        text.object().setLocalPosition({(x - centre.x) / k, (y - centre.y) / k, 0.0f});
        text.fontSize = font / k;
    };
    place(*heading, centre.x, kHeadingY * table.y, 0.8f * width, 0.05f * table.y);
    // The switch's name to the left of the icon, its state to the right.
    const float iconHalf = 0.5f * platform::renderedSize(*volumeIcon).x;
    const float panelLeft = centre.x - 0.5f * width;
    // The free width on each side of the icon. With a panel 8.6 wide and half an icon of 1, it is
    // 3.3, so the two labels sit 2.65 left and right of the middle, each 2.97 wide.
    const float side = 0.5f * width - iconHalf;
    const float font = 0.032f * table.y;
    place(*soundLabel, panelLeft + 0.5f * side, centre.y, 0.9f * side, font);
    place(*soundState, centre.x + iconHalf + 0.5f * side, centre.y, 0.9f * side, font);
}

void MenuButtonController::fadePanel(float alpha, float seconds) {
    tweens().fade(platform::rendererOf(*panel), alpha, seconds);
    for (platform::Text* text : {heading, soundLabel, soundState}) {
        tweens().fade(*text, alpha, seconds);
    }
}

void MenuButtonController::showSoundState(int mute) {
    // Any other value than 0 or 1 shows no icon, and so no state either.
    soundState->text = mute == 0 ? "On" : mute == 1 ? "Off" : "";
    const platform::Color colour = mute == 0 ? kOnColour : kOffColour;
    // Keeping the alpha lets the state change without showing a hidden label or upsetting a fade.
    soundState->color = {colour.r, colour.g, colour.b, soundState->color.a};
}

bool MenuButtonController::backPressed() {
    if (!overlayShown()) {
        return false;
    }
    // During the fade-in this closes nothing, yet the press still counts as handled.
    closeButtonClicked();
    return true;
}

bool MenuButtonController::overlayShown() const {
    // The button's own flag is the record of whether the panel is up, so setOverlayUp should stay
    // the one place here that changes it.
    return closeButton->getComponent<platform::Button>()->interactable;
}

void MenuButtonController::setOverlayUp(bool up) {
    closeButton->getComponent<platform::Button>()->interactable = up;
    // The covered titles and the panel's rows are switched opposite ways, so they are not active
    // together.
    for (platform::SceneObject* title : coveredTitles) {
        title->setActive(!up);
    }
    for (platform::SceneObject* row : overlayRows) {
        row->setActive(up);
    }
}

} // namespace zarvo
