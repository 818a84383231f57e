/*
 * Builds the objects of a match table in the given scene and looks up their pictures and sounds in
 * that scene's assets. The class keeps nothing but the scene reference, so calling a building
 * function twice makes a second set of objects. The face pictures go through facePaths(), which
 * reads the deck setting and tells the assets the shown width before faces() fetches them or
 * expectPictures() announces them. resultScreen() makes the veil, panel, texts, buttons and icons
 * with zero alpha and then wires them into the controller it returns.
 */
#include "scenes/CardTable.hpp"

#include "cards/Card_Controller.hpp"
#include "cards/GameNames.hpp"
#include "cards/TableLayout.hpp"
#include "engine/Assets.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "scenes/SceneKit.hpp"
#include "scenes/StackEdges.hpp"
#include "screens/UiKit.hpp"
#include "screens/WinLoose_Controller.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>

namespace zarvo {

namespace {

// White with no alpha: the picture keeps its own colours, and raising the alpha alone brings it
// into view.
constexpr platform::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
// The countdown veil lets the dealt table show through; the result veil fades in to 0.6.
constexpr platform::Color kCountdownVeil{0.05f, 0.07f, 0.06f, 0.6f};
// The same tint as the countdown veil, but starting at zero alpha.
constexpr platform::Color kResultVeil{0.05f, 0.07f, 0.06f, 0.0f};
constexpr platform::Color kTitleColour{1.0f, 0.95f, 0.8f, 0.0f};
constexpr platform::Color kCaptionColour{0.12f, 0.12f, 0.12f, 0.0f};
constexpr platform::Color kTitleShadow{0.02f, 0.10f, 0.14f, 0.55f};

// Gives the child its picture in the "Cards" layer. The order matters within a card: the shadow
// gets 0 and the two sides get 1, so the shadow stays beneath them.
platform::SceneObject& spriteChild(platform::Scene& scene, platform::SceneObject& parent,
                                   const char* name, const platform::Sprite& sprite, int order) {
    auto& o = scene.createObject(name, &parent);
    auto& r = o.addComponent<platform::SpriteRenderer>();
    r.sprite = &sprite;
    r.setSortingLayerName("Cards");
    r.sortingOrder = order;
    return o;
}

platform::SceneObject& label(platform::Scene& scene, platform::SceneObject& parent,
                             const char* name, const char* text, float fontSize,
                             platform::Color colour, platform::Vec2 size) {
    auto& o = scene.createObject(name, &parent);
    o.addComponent<platform::RectTransform>().size = size;
    auto& t = o.addComponent<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = colour;
    return o;
}

// Starts invisible through the alpha of its image and caption; the Button component itself is not
// switched off here.
platform::SceneObject& button(platform::Scene& scene, platform::SceneObject& canvas,
                              const char* name, const char* caption) {
    auto& o = scene.createObject(name, &canvas);
    // The pill picture's own proportions.
    o.addComponent<platform::RectTransform>().size = {600.0f, 160.0f};
    auto& image = o.addComponent<platform::Image>();
    image.sprite = &scene.assets().sprite("images/button.png");
    image.color = kClear;
    o.addComponent<platform::Button>();
    // The caption has to stay the button's first child, because resultScreen() fetches its text
    // with child(0).
    label(scene, o, "Caption", caption, 72.0f, kCaptionColour, {600.0f, 160.0f});
    return o;
}

} // namespace

platform::SceneObject& CardTable::background() {
    return SceneKit(scene_).background(kFelt);
}

// The pictures are looked up once, here, and the returned function captures the three pointers by
// value and not this object. It can therefore outlive the CardTable, but not the assets that hold
// the sprites.
platform::Prefab CardTable::cardTemplate() const {
    // A stand-by face, the first in order (value 2, suit c), so that a new card has a picture
    // before it is given its own. Asking for it runs through the whole of faces().
    const platform::Sprite* face = faces()[0];
    const platform::Sprite* back = &scene_.assets().sprite("images/cards/back.png");
    const platform::Sprite* shadow = &scene_.assets().sprite("images/cards/shadow.png");
    return [face, back, shadow](platform::Scene& scene) -> platform::SceneObject& {
        auto& card = scene.createObject("Card");
        auto& controller = card.addComponent<Card_Controller>();
        auto& collider = card.addComponent<platform::BoxCollider2D>();
        // The tap area takes the size of the back picture, not of the face or the larger shadow.
        const platform::Vec3 size = back->bounds().size();
        collider.size = platform::Vec2{size.x, size.y};
        collider.enabled = false;
        controller.front = &spriteChild(scene, card, "front", *face, 1);
        controller.back = &spriteChild(scene, card, "back", *back, 1);
        // Both sides share sorting order 1, so one of them has to be off; a new card lies face up.
        controller.back->getComponent<platform::SpriteRenderer>()->enabled = false;
        controller.shadow = &spriteChild(scene, card, "shadow", *shadow, 0);
        controller.shadow->setLocalPosition({-0.075f, -0.05f, 0.0f});
        // The shadow's soft edge lies inside its picture: a little larger than the card, it
        // shows round the card's edge, more on the side it is offset to.
        controller.shadow->setLocalScale({1.08f, 1.06f, 1.0f});
        return card;
    };
}

// The index of a face is (value - 2) * 4 plus the suit's place in c, d, h, s. Value 12 of suit h
// gives 10 * 4 + 2 = 42 and the file card_12_h.png. Code that finds a face by index relies on this
// order.
std::array<std::string, 52> CardTable::facePaths() const {
    std::array<std::string, 52> paths;
    std::size_t k = 0;
    const char* folder =
        // The four-colour deck is an option of the settings, 1 on (the option rows' rule).
        scene_.settings().getInt(keys::kFourColourDeck) == 1 ? "images/cards/four_colour/"
                                                             : "images/cards/";
    // Thirteen values times four suits fill the 52 places exactly; a wider range here would write
    // past the array.
    for (int value = 2; value <= 14; ++value) {
        for (const char suit : {'c', 'd', 'h', 's'}) {
            // The longest path, in the four-colour folder, has 38 characters and its terminator,
            // which fits; snprintf would cut a longer one short.
            char path[64];
            std::snprintf(path, sizeof path, "%scard_%02d_%c.png", folder, value, suit);
            paths[k++] = path;
        }
    }
    // As wide as the table will show them on this screen, in its own pixels: a screen that shows
    // cards larger than their pictures gets them drawn as large.
    const platform::Vec3 card = scene_.assets().sprite("images/cards/back.png").bounds().size();
    // The card's proportions go in as height over width, taken from the back picture, so that
    // picture is looked up even when the faces are merely announced.
    const int shownPx = cardWidthOnScreen(scene_.engine().screen(), scene_.frame(), card.y / card.x,
                                          StackEdges::kStepHeights * StackEdges::kMost);
    for (const std::string& path : paths) {
        scene_.assets().showsAt(path, shownPx);
    }
    return paths;
}

std::array<const platform::Sprite*, 52> CardTable::faces() const {
    std::array<const platform::Sprite*, 52> faces{};
    const std::array<std::string, 52> paths = facePaths();
    for (std::size_t k = 0; k < paths.size(); ++k) {
        faces[k] = &scene_.assets().sprite(paths[k]);
    }
    return faces;
}

// The deck setting is read at the time of this call. If it changes afterwards, faces() reads it
// again and still takes the chosen deck, whose faces this call did not announce.
void CardTable::expectPictures() const {
    platform::AssetLoader& assets = scene_.assets();
    for (const std::string& path : facePaths()) {
        assets.expect(path);
    }
    assets.expect(kFelt);
    for (const char* path : kCountdown) {
        assets.expect(path);
    }
}

platform::SceneObject& CardTable::cardsParent() {
    return scene_.createObject(objects::kCards);
}

platform::SceneObject& CardTable::countdownVeil() {
    auto& veil = SceneKit(scene_).sprite(objects::kCountdownVeil, "images/veil.png", "Overlay", 0);
    veil.getComponent<platform::SpriteRenderer>()->color = kCountdownVeil;
    return veil;
}

// It already holds the first picture, but its renderer is off, so setting another picture does not
// make it appear: the renderer has to be enabled too.
platform::SceneObject& CardTable::countdownIcon() {
    auto& icon = SceneKit(scene_).sprite(objects::kCountdownIcon, kCountdown[0], "OverlayIcons", 0);
    icon.getComponent<platform::SpriteRenderer>()->enabled = false;
    return icon;
}

// In the order they are shown: index 0 is the three, index 2 the one.
std::array<const platform::Sprite*, 3> CardTable::countdownPictures() const {
    auto& assets = scene_.assets();
    return {&assets.sprite(kCountdown[0]), &assets.sprite(kCountdown[1]),
            &assets.sprite(kCountdown[2])};
}

const platform::AudioClip& CardTable::countdownSound() const {
    return scene_.assets().clip("sounds/countdown.wav");
}

platform::Vec2 CardTable::cardSize(const platform::Camera& camera) const {
    const platform::Screen& screen = scene_.engine().screen();
    const float viewHeight = 2.0f * camera.orthographicSize;
    // A sixth of the view's width. With an orthographic size of 5 on a 1080 x 1920 screen the view
    // is 10 high and 5.625 wide, so a card is 0.9375 wide; its height follows the back picture's
    // proportions.
    const float width =
        viewHeight * static_cast<float>(screen.width) / static_cast<float>(screen.height) / 6.0f;
    const platform::Vec3 back = scene_.assets().sprite("images/cards/back.png").bounds().size();
    return {width, width * back.y / back.x};
}

WinLoose_Controller& CardTable::resultScreen(const AdUnitIds& ads, bool faceToFace) {
    SceneKit kit(scene_);
    // Orders 10 and 11 put this veil, and the panel on it, above the countdown veil, which has
    // order 0 in the same layer.
    auto& veil = kit.sprite(objects::kResultVeil, "images/veil.png", "Overlay", 10);
    veil.getComponent<platform::SpriteRenderer>()->color = kResultVeil;
    auto& panel = kit.sprite(objects::kResultPanel, "images/panel.png", "Overlay", 11);
    panel.getComponent<platform::SpriteRenderer>()->color = kClear;

    auto& canvasObject = scene_.createObject("ResultCanvas");
    canvasObject.addComponent<platform::Canvas>();
    const platform::Vec2 canvasRect = canvasSize(canvasObject);
    // Each seat's parts lie in a side of the canvas of their own, which a wide screen moves and
    // grows as one; face to face, the far one is turned.
    const auto side = [&](const char* name) -> platform::SceneObject& {
        auto& o = scene_.createObject(name, &canvasObject);
        o.addComponent<platform::RectTransform>().size = canvasRect;
        return o;
    };
    // Null unless the seats are face to face, and each far part below depends on it. Both sides
    // are made alike here, with no turn set yet.
    platform::SceneObject& nearSide = side(objects::kNearSeatSide);
    platform::SceneObject* farSide = faceToFace ? &side(objects::kFarSeatSide) : nullptr;
    // The titles get a quarter of the canvas width in height; a text does not wrap, so its size
    // follows the width too, and the longest title fits on the narrowest screen.
    const float canvasWidth = canvasRect.x;
    const platform::Vec2 titleSize{0.8f * canvasWidth, 0.25f * canvasWidth};
    // On a canvas 1000 wide the title box is 800 x 250, the font 130 and the shadow offset 3.25
    // across and 9.1 down.
    const float titleFont = 0.13f * canvasWidth;
    auto& winText =
        label(scene_, nearSide, objects::kWinText, "You win!", titleFont, kTitleColour, titleSize);
    auto& lostText =
        label(scene_, nearSide, objects::kLostText, "You lose", titleFont, kTitleColour, titleSize);
    // The near seat has one label for each outcome, while the far seat has a single one, made
    // empty: it needs its words set before it can show anything.
    platform::SceneObject* farTitle = farSide ? &label(scene_, *farSide, objects::kFarSeatTitle, "",
                                                       titleFont, kTitleColour, titleSize)
                                              : nullptr;
    for (auto* title : {&winText, &lostText, farTitle}) {
        if (title) {
            // The menu captions' shadow, scaled to the title.
            auto& text = *title->getComponent<platform::Text>();
            text.shadowColor = kTitleShadow;
            text.shadowOffset = {0.025f * titleFont, -0.07f * titleFont};
        }
    }
    auto& restart = button(scene_, nearSide, objects::kRestartButton, "Play again");
    auto& mainMenu = button(scene_, nearSide, objects::kMainMenuButton, "Main menu");

    auto& winIcon = kit.sprite(objects::kWinIcon, "images/win_icon.png", "OverlayIcons", 0);
    auto& lostIcon = kit.sprite(objects::kLostIcon, "images/lose_icon.png", "OverlayIcons", 0);
    platform::SceneObject* farWinIcon =
        farSide ? &kit.sprite(objects::kFarWinIcon, "images/win_icon.png", "OverlayIcons", 0)
                : nullptr;
    platform::SceneObject* farLostIcon =
        farSide ? &kit.sprite(objects::kFarLostIcon, "images/lose_icon.png", "OverlayIcons", 0)
                : nullptr;
    // The far icons are null when the seats are not face to face, hence the check.
    for (auto* icon : {&winIcon, &lostIcon, farWinIcon, farLostIcon}) {
        if (icon) {
            icon->getComponent<platform::SpriteRenderer>()->color = kClear;
        }
    }

    auto& host = scene_.createObject(objects::kResultScreen);
    auto& screen = host.addComponent<WinLoose_Controller>();
    screen.greyOverlay = &veil;
    screen.panel = &panel;
    screen.farTitle = farTitle;
    screen.canvas = canvasObject.getComponent<platform::RectTransform>();
    screen.winText = &winText;
    screen.lostText = &lostText;
    screen.nearSide = &nearSide;
    screen.restartButton = &restart;
    screen.winIcon = &winIcon;
    screen.lostIcon = &lostIcon;
    screen.mainMenuButton = &mainMenu;
    screen.restartButtonText = restart.child(0)->getComponent<platform::Text>();
    screen.mainMenuButtonText = mainMenu.child(0)->getComponent<platform::Text>();
    // Without a far seat these fields keep the values the controller starts with.
    if (farSide) {
        screen.farSide = farSide;
        screen.farRestartButton =
            &button(scene_, *farSide, objects::kFarRestartButton, "Play again");
        screen.farMainMenuButton =
            &button(scene_, *farSide, objects::kFarMainMenuButton, "Main menu");
        screen.farWinIcon = farWinIcon;
        screen.farLostIcon = farLostIcon;
    }
    screen.audio = &host.addComponent<platform::AudioSource>();
    screen.coinAudio = &scene_.assets().clip("sounds/coin.wav");
    screen.buttonClickedAudio = &scene_.assets().clip("sounds/click.wav");
    screen.interstitialAdUnitId = ads.interstitial;
    return screen;
}

// A syntax error, a missing key or a value that is not a string each throws a json exception,
// which leaves here as an AssetError naming the file. Other errors from reading the text pass
// through unchanged.
AdUnitIds CardTable::adUnitIds() const {
    const std::string path = "config.json";
    constexpr std::size_t kMaxConfigBytes = 64 * 1024; // two ad unit ids
    try {
        const auto config = nlohmann::json::parse(scene_.assets().text(path, kMaxConfigBytes));
        return {config.at("bannerAdUnitId").get<std::string>(),
                config.at("interstitialAdUnitId").get<std::string>()};
    } catch (const nlohmann::json::exception& e) {
        throw platform::AssetError(path, e.what());
    }
}

} // namespace zarvo
