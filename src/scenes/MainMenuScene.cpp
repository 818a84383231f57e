#include "cards/GameNames.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/CardTable.hpp"
#include "scenes/MenuExtras.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"
#include "screens/MainMenu_Controller.hpp"
#include "screens/MenuBackdrop.hpp"
#include "screens/MenuButtonController.hpp"
#include "screens/MenuStacks.hpp"
#include "screens/MultiPlayerButton_Controller.hpp"
#include "screens/SinglePlayerButton_Controller.hpp"
#include "screens/VolumeController.hpp"
#include "screens/WideSettings.hpp"

#include <string>

namespace zarvo {

namespace {

using platform::Color;
using platform::SceneObject;

constexpr Color kTitleGold{1.0f, 0.84f, 0.38f, 1.0f};
constexpr Color kCaptionCream{1.0f, 0.97f, 0.90f, 1.0f};
constexpr Color kTextShadow{0.02f, 0.10f, 0.14f, 0.55f};
constexpr Color kCloseCaption{0.09f, 0.20f, 0.24f, 0.0f};
// The veil is tinted a deep blue-grey and starts transparent; the overlay fades it in.
constexpr Color kVeil{0.03f, 0.07f, 0.10f, 0.0f};
constexpr Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};
// 48 dp of a 360 dp wide phone and a hair more; any more would reach past the top edge, where
// the gear's corner margin is 0.02 of the width.
constexpr float kGearTapWidths = 0.135f;
// The close button's drawn height (its 600 x 160 picture 45 % of the width wide) and its tap
// area's, in shares of the width.
constexpr float kCloseWidths = 0.45f * 160.0f / 600.0f;
constexpr float kCloseTapWidths = 0.135f;
// The backdrop's darkened lower edge, round the menu on a window of another shape.
constexpr Color kBackdropRim{0.024f, 0.094f, 0.137f, 1.0f};

// A label with a soft drop shadow: the rectangle the menu lays out, the shadow and the face as
// children, so both scale with it.
platform::RectTransform& shadowedLabel(platform::Scene& scene, SceneObject& canvas,
                                       const std::string& name, const std::string& text,
                                       platform::Vec2 size, float fontSize, Color face,
                                       float shadowOffset) {
    SceneObject& label = scene.createObject(name, &canvas);
    auto& rect = label.addComponent<platform::RectTransform>();
    rect.size = size;
    const auto layer = [&](const std::string& part, Color color, platform::Vec2 offset) {
        SceneObject& o = scene.createObject(name + part, &label);
        o.addComponent<platform::RectTransform>().size = size;
        o.setLocalPosition({offset, 0.0f});
        auto& t = o.addComponent<platform::Text>();
        t.text = text;
        t.fontSize = fontSize;
        t.color = color;
    };
    layer("Shadow", kTextShadow, {0.35f * shadowOffset, -shadowOffset});
    layer("Face", face, {0.0f, 0.0f});
    return rect;
}

// A label of the settings overlay, hidden until it opens; the overlay lays it out.
platform::Text& overlayText(platform::Scene& scene, SceneObject& canvas, const std::string& name,
                            const std::string& text, Color colour) {
    SceneObject& o = scene.createObject(name, &canvas);
    o.addComponent<platform::RectTransform>();
    auto& t = o.addComponent<platform::Text>();
    t.text = text;
    t.color = {colour.r, colour.g, colour.b, 0.0f};
    t.shadowColor = kTextShadow;
    t.shadowOffset = {3.0f, -8.0f};
    return t;
}

// The width of the scene's frame in world units: the table's width once the menu fits it.
float viewWidth(const platform::Scene& scene, float orthographicSize) {
    const platform::Screen& screen = scene.frame();
    return 2.0f * orthographicSize * static_cast<float>(screen.width) /
           static_cast<float>(screen.height);
}

// A mode stack: the glowing slot the card backs fly onto, sized like one of them (a seventh of
// the table's width), and not tappable until the opening is over.
template <class ButtonController>
SceneObject& modeStack(SceneKit& kit, const std::string& name, const std::string& picture,
                       float cardWidth, float cardBackHeight, const platform::AudioClip& click) {
    SceneObject& stack = kit.sprite(name, picture, "Default", 1);
    auto& area = stack.addComponent<platform::BoxCollider2D>();
    sizeModeStack(stack, cardWidth, cardBackHeight);
    // Below the table's lower edge until the opening puts it above its title.
    stack.setPosition({0.0f, -2.0f * cardWidth, 0.0f});
    area.enabled = false;
    auto& controller = stack.addComponent<ButtonController>();
    controller.buttonClickAudio = &click;
    controller.audio = &stack.addComponent<platform::AudioSource>();
    return stack;
}

SceneObject& soundIcon(SceneKit& kit, const std::string& name, const std::string& picture,
                       MenuButtonController& overlay) {
    SceneObject& icon = kit.sprite(name, picture, "OverlayIcons", 1);
    icon.getComponent<platform::SpriteRenderer>()->color = kHidden;
    icon.addComponent<platform::BoxCollider2D>().enabled = false;
    icon.addComponent<VolumeController>().menuButtonController = &overlay;
    return icon;
}

// The gear, the settings overlay it opens and the sound switch in it.
MenuButtonController& settingsButton(SceneKit& kit, SceneObject& singleStack,
                                     SceneObject& multiStack, const platform::AudioClip& click) {
    // The gear is drawn a tenth of the width wide; its tap area is a thumb's, 48 dp (a phone is
    // about 360 dp wide).
    SceneObject& menuButton = kit.sprite(objects::kMenuButton, "images/gear.png", "Default", 5);
    auto& gearArea = menuButton.addComponent<platform::BoxCollider2D>();
    const platform::Vec3 gear = platform::rendererOf(menuButton).sprite->bounds().size();
    gearArea.size = platform::Vec2{gear.x, gear.y} * (kGearTapWidths / 0.1f);
    auto& overlay = menuButton.addComponent<MenuButtonController>();
    overlay.audio = &menuButton.addComponent<platform::AudioSource>();
    overlay.buttonClickAudio = &click;
    overlay.singlePlayerStack = &singleStack;
    overlay.multiPlayerStack = &multiStack;

    SceneObject& veil = kit.sprite(objects::kSettingsVeil, "images/veil.png", "Overlay", 0);
    veil.getComponent<platform::SpriteRenderer>()->color = kVeil;
    overlay.greyOverlay = &veil;
    overlay.volumeIcon = &soundIcon(kit, objects::kVolumeIcon, "images/volume.png", overlay);
    overlay.muteIcon = &soundIcon(kit, objects::kMuteIcon, "images/mute.png", overlay);
    return overlay;
}

struct MenuTitles {
    platform::RectTransform& zarvo;
    platform::RectTransform& singlePlayer;
    platform::RectTransform& multiPlayer;
};

MenuTitles menuTitles(platform::Scene& scene, SceneObject& canvasObject) {
    return {shadowedLabel(scene, canvasObject, objects::kGameTitle, "Zarvo", {1000.0f, 340.0f},
                          300.0f, kTitleGold, 14.0f),
            shadowedLabel(scene, canvasObject, objects::kSinglePlayerTitle, "Single player",
                          {1000.0f, 170.0f}, 125.0f, kCaptionCream, 8.0f),
            shadowedLabel(scene, canvasObject, objects::kMultiPlayerTitle, "Two players",
                          {1000.0f, 170.0f}, 125.0f, kCaptionCream, 8.0f)};
}

// The settings overlay's panel, texts and close button, which cover the titles while it is up.
void settingsPanel(platform::Scene& scene, SceneKit& kit, SceneObject& canvasObject,
                   MenuButtonController& overlay, const MenuTitles& titles) {
    SceneObject& closeButton = scene.createObject(objects::kCloseButton, &canvasObject);
    closeButton.addComponent<platform::RectTransform>().size = {600.0f, 160.0f};
    auto& closeImage = closeButton.addComponent<platform::Image>();
    closeImage.sprite = &scene.assets().sprite("images/button.png");
    closeImage.color = kHidden;
    // Live only while the overlay is up; the overlay switches it. Drawn 45 % of the width wide,
    // it is 0.12 of the width high, under a thumb's 48 dp of a 360 dp phone: it takes taps a
    // little further down too, over the heading under it, so that its tap area is a thumb's
    // (0.135 of the width). The sound icon right above it keeps all of its own.
    auto& close = closeButton.addComponent<platform::Button>();
    close.interactable = false;
    close.reachBelow = (kCloseTapWidths / kCloseWidths - 1.0f) * 160.0f;
    SceneObject& closeText = scene.createObject(objects::kCloseButtonText, &closeButton);
    closeText.addComponent<platform::RectTransform>().size = {600.0f, 160.0f};
    auto& closeLabel = closeText.addComponent<platform::Text>();
    closeLabel.text = "Close";
    closeLabel.fontSize = 84.0f;
    closeLabel.color = kCloseCaption;
    overlay.coveredTitles = {&titles.zarvo.object(), &titles.singlePlayer.object(),
                             &titles.multiPlayer.object()};
    SceneObject& panel = kit.sprite(objects::kSettingsPanel, "images/panel.png", "Overlay", 1);
    panel.getComponent<platform::SpriteRenderer>()->color = kHidden;
    overlay.panel = &panel;
    overlay.heading =
        &overlayText(scene, canvasObject, objects::kSettingsHeading, "Settings", kTitleGold);
    overlay.soundLabel =
        &overlayText(scene, canvasObject, objects::kSoundLabel, "Sound", kCaptionCream);
    overlay.soundState = &overlayText(scene, canvasObject, objects::kSoundState, "", kCaptionCream);
    overlay.closeButton = &closeButton;
    overlay.closeButtonText = &closeText;
}

} // namespace

void buildMainMenu(platform::Scene& scene) {
    // A phone's bars that come and go, or a window dragged taller, give the menu another
    // portrait shape: it lays itself out for it.
    scene.setFrameFollowsWindow(true);
    SceneKit kit(scene);
    platform::AssetLoader& assets = scene.assets();
    const platform::AudioClip& click = assets.clip("sounds/click.wav");

    SceneObject& camera = kit.camera(kBackdropRim);
    const float orthographicSize = scene.mainCamera()->orthographicSize;
    SceneObject& background = kit.background(backdropFor(scene.frame()));

    const float tableWidth = viewWidth(scene, orthographicSize);
    const float cardWidth = tableWidth / 7.0f;
    const platform::Vec3 back = assets.sprite("images/cards/back.png").bounds().size();
    const float cardBackHeight = cardWidth * back.y / back.x;
    SceneObject& singleStack = modeStack<SinglePlayerButton_Controller>(
        kit, objects::kSinglePlayerStack, "images/menu_stack_single.png", cardWidth, cardBackHeight,
        click);
    SceneObject& multiStack = modeStack<MultiPlayerButton_Controller>(
        kit, objects::kMultiPlayerStack, "images/menu_stack_multi.png", cardWidth, cardBackHeight,
        click);
    MenuButtonController& overlay = settingsButton(kit, singleStack, multiStack, click);

    // The canvas with the titles and the close button.
    SceneObject& canvasObject = scene.createObject(objects::kMenuCanvas);
    auto& canvasRect = canvasObject.addComponent<platform::RectTransform>();
    auto& canvas = canvasObject.addComponent<platform::Canvas>();
    overlay.canvas = &canvas;
    const MenuTitles titles = menuTitles(scene, canvasObject);
    settingsPanel(scene, kit, canvasObject, overlay, titles);

    // The menu itself, which runs the opening.
    SceneObject& menu = scene.createObject(objects::kMenu);
    auto& controller = menu.addComponent<MainMenu_Controller>();
    controller.cardBackImage = &assets.sprite("images/cards/back.png");
    controller.background = &background;
    controller.menuButton = &overlay.object();
    controller.camera = &camera;
    controller.singlePlayerStack = &singleStack;
    controller.multiPlayerStack = &multiStack;
    controller.zarvoTitle = &titles.zarvo;
    controller.canvas = &canvasRect;
    controller.singlePlayerTitle = &titles.singlePlayer;
    controller.multiPlayerTitle = &titles.multiPlayer;
    controller.menuButtonController = &overlay;
    controller.shuffleAudio = &assets.clip("sounds/menu_shuffle.wav");
    controller.moveAudio = &assets.clip("sounds/menu_move.wav");
    controller.swipeAudio = &assets.clip("sounds/swipe.wav");
    controller.audio = &menu.addComponent<platform::AudioSource>();

    addLevelRow(scene, canvasObject, overlay, click);
    addOptionRow(scene, canvasObject, overlay, click,
                 {objects::kCarefulPlayRow, keys::kCarefulPlay, "Careful play", 0, 3});
    addOptionRow(scene, canvasObject, overlay, click,
                 {objects::kLeftHandedRow, keys::kLeftHanded, "Left-handed", 1, 3});
    addOptionRow(scene, canvasObject, overlay, click,
                 {objects::kDeckRow, keys::kFourColourDeck, "Four-colour deck", 2, 3});
    addMenuPages(scene, canvasObject, overlay, click);
    // Last, so that it finds the overlay laid out for a phone when the scene starts.
    auto& wideSettings = scene.createObject("WideSettings").addComponent<WideSettings>();
    wideSettings.overlay = &overlay;
    wideSettings.camera = &camera;
    wideSettings.background = &background;

    // The match's pictures are drawn while the menu opens, so that its table starts at once.
    CardTable(scene).expectPictures();
}

} // namespace zarvo
