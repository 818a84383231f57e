#include "cards/GameNames.hpp"
#include "platform/BoxCollider2D.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "scenes/MenuExtras.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/Scenes.hpp"
#include "screens/MainMenu_Controller.hpp"
#include "screens/MenuButtonController.hpp"
#include "screens/MultiPlayerButton_Controller.hpp"
#include "screens/SinglePlayerButton_Controller.hpp"
#include "screens/VolumeController.hpp"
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

// The width of the camera's view in world units: the table's width once the menu fits it.
float viewWidth(const platform::Scene& scene, float orthographicSize) {
    const platform::Screen& screen = scene.engine().screen();
    return 2.0f * orthographicSize * static_cast<float>(screen.width) /
           static_cast<float>(screen.height);
}

// A mode stack: the glowing slot the card backs fly onto, sized like one of them (a seventh of
// the table's width), and not tappable until the opening is over.
template <class ButtonController>
SceneObject& modeStack(SceneKit& kit, const std::string& name, const std::string& picture,
                       float cardWidth, const platform::AudioClip& click) {
    SceneObject& stack = kit.sprite(name, picture, "Default", 1);
    const float s = cardWidth / stack.getComponent<platform::SpriteRenderer>()->bounds().size().x;
    stack.setLocalScale({s, s, 1.0f});
    // Below the table's lower edge until the opening puts it above its title.
    stack.setPosition({0.0f, -2.0f * cardWidth, 0.0f});
    stack.addComponent<platform::BoxCollider2D>().enabled = false;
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

} // namespace

void buildMainMenu(platform::Scene& scene) {
    SceneKit kit(scene);
    platform::AssetLoader& assets = scene.assets();
    const platform::AudioClip& click = assets.clip("sounds/click.wav");

    SceneObject& camera = kit.camera();
    const float orthographicSize = scene.mainCamera()->orthographicSize;
    SceneObject& background = kit.background("images/menu_background.png");

    const float cardWidth = viewWidth(scene, orthographicSize) / 7.0f;
    SceneObject& singleStack = modeStack<SinglePlayerButton_Controller>(
        kit, objects::kSinglePlayerStack, "images/menu_stack_single.png", cardWidth, click);
    SceneObject& multiStack = modeStack<MultiPlayerButton_Controller>(
        kit, objects::kMultiPlayerStack, "images/menu_stack_multi.png", cardWidth, click);

    // The settings button and the overlay it opens.
    SceneObject& menuButton = kit.sprite(objects::kMenuButton, "images/gear.png", "Default", 5);
    menuButton.addComponent<platform::BoxCollider2D>();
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

    // The canvas with the titles and the close button.
    SceneObject& canvasObject = scene.createObject(objects::kMenuCanvas);
    auto& canvasRect = canvasObject.addComponent<platform::RectTransform>();
    auto& canvas = canvasObject.addComponent<platform::Canvas>();
    overlay.canvas = &canvas;

    platform::RectTransform& zarvoTitle =
        shadowedLabel(scene, canvasObject, objects::kGameTitle, "Zarvo", {1000.0f, 340.0f}, 300.0f,
                      kTitleGold, 14.0f);
    platform::RectTransform& singleTitle =
        shadowedLabel(scene, canvasObject, objects::kSinglePlayerTitle, "Single player",
                      {1000.0f, 170.0f}, 125.0f, kCaptionCream, 8.0f);
    platform::RectTransform& multiTitle =
        shadowedLabel(scene, canvasObject, objects::kMultiPlayerTitle, "Two players",
                      {1000.0f, 170.0f}, 125.0f, kCaptionCream, 8.0f);

    SceneObject& closeButton = scene.createObject(objects::kCloseButton, &canvasObject);
    closeButton.addComponent<platform::RectTransform>().size = {600.0f, 160.0f};
    auto& closeImage = closeButton.addComponent<platform::Image>();
    closeImage.sprite = &assets.sprite("images/button.png");
    closeImage.color = kHidden;
    // Live only while the overlay is up; the overlay switches it.
    closeButton.addComponent<platform::Button>().interactable = false;
    SceneObject& closeText = scene.createObject(objects::kCloseButtonText, &closeButton);
    closeText.addComponent<platform::RectTransform>().size = {600.0f, 160.0f};
    auto& closeLabel = closeText.addComponent<platform::Text>();
    closeLabel.text = "Close";
    closeLabel.fontSize = 84.0f;
    closeLabel.color = kCloseCaption;
    overlay.coveredTitles = {&zarvoTitle.object(), &singleTitle.object(), &multiTitle.object()};
    overlay.closeButton = &closeButton;
    overlay.closeButtonText = &closeText;

    // The menu itself, which runs the opening.
    SceneObject& menu = scene.createObject(objects::kMenu);
    auto& controller = menu.addComponent<MainMenu_Controller>();
    controller.cardBackImage = &assets.sprite("images/cards/back.png");
    controller.background = &background;
    controller.menuButton = &menuButton;
    controller.camera = &camera;
    controller.singlePlayerStack = &singleStack;
    controller.multiPlayerStack = &multiStack;
    controller.zarvoTitle = &zarvoTitle;
    controller.canvas = &canvasRect;
    controller.singlePlayerTitle = &singleTitle;
    controller.multiPlayerTitle = &multiTitle;
    controller.menuButtonController = &overlay;
    controller.shuffleAudio = &assets.clip("sounds/menu_shuffle.wav");
    controller.moveAudio = &assets.clip("sounds/menu_move.wav");
    controller.swipeAudio = &assets.clip("sounds/swipe.wav");
    controller.audio = &menu.addComponent<platform::AudioSource>();

    addLevelRow(scene, canvasObject, overlay, click);
    addMenuPages(scene, canvasObject, overlay, click);
}

} // namespace zarvo
