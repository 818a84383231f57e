#include "screens/MainMenu_Controller.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Ads.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "screens/MenuBackdrop.hpp"
#include "screens/MenuButtonController.hpp"
#include "screens/MenuCorner.hpp"
#include "screens/MenuStacks.hpp"
#include "system/SettingsStore.hpp"

#include <string>

namespace zarvo {

namespace {

// Matches played before the first full-screen ad; the result screen counts it down.

} // namespace

void MainMenu_Controller::onSceneStart() {
    // Back closes the settings overlay while it is up; on the bare menu it quits the app.
    scene().setBackHandler(*this, [this] { return menuButtonController->backPressed(); });
    startSequence(openingSequence());
}

namespace {

// A place or scale that a running tween is on its way to goes there instead, at the time the
// tween was to end; one at rest is set at once.
void moveOrPlace(platform::Tweens& tweens, platform::SceneObject& o, platform::Vec3 at) {
    if (tweens.moveTarget(o)) {
        tweens.redirect(o, at);
    } else {
        o.setPosition(at);
    }
}

void scaleOrSet(platform::Tweens& tweens, platform::SceneObject& o, platform::Vec3 scale) {
    if (!tweens.redirectScale(o, scale)) {
        o.setLocalScale(scale);
    }
}

} // namespace

platform::Sequence MainMenu_Controller::openingSequence() {
    // Set-up: world, overlay, ad counter and the card backs, still hidden.
    scene().application().setTargetFrameRate(60);
    scene().application().setVSyncCount(0);
    scene().ads().initialize([] {});
    setUpWorld();
    menuButtonController->setBackground(*background);
    initNextAd();
    createCardBacks();
    frameShape = canvas->width() / canvas->height();
    // Measured before setTexts shrinks the titles to nothing.
    multiPlayerTitleScale =
        (multiPlayerTitle->object().localScale().x / multiPlayerTitle->width()) * canvas->width() *
        0.533f;
    singlePlayerTitleScale =
        (singlePlayerTitle->object().localScale().x / singlePlayerTitle->width()) *
        canvas->width() * 0.533f;
    setTexts();
    setMenuButton();
    co_await platform::wait(1.0);

    // The card backs grow out of the single-player title to a seventh of the table's width.
    openingStep = 1;
    const float d = cardBackScale();
    for (platform::SceneObject* cardBack : cardBacks) {
        cardBack->setLocalScale({0.0f, 0.0f, 0.0f});
        cardBack->setPosition(singlePlayerTitle->object().position());
        platform::rendererOf(*cardBack).enabled = true;
    }
    for (platform::SceneObject* cardBack : cardBacks) {
        tweens().scale(*cardBack, {d, d, 0.0f}, 0.5f);
    }
    playEffect(scene(), audio, shuffleAudio);
    co_await platform::wait(0.5);

    // They fly apart: four onto the single-player stack, six onto the two-player stack.
    openingStep = 2;
    const float c = platform::renderedSize(*cardBacks[0]).y;
    const platform::Vec3 single = stackPlace(*singlePlayerTitle, c);
    const platform::Vec3 multi = stackPlace(*multiPlayerTitle, c);
    singlePlayerStack->setPosition(single);
    multiPlayerStack->setPosition(multi);
    for (std::size_t i = 0; i < cardBacks.size(); ++i) {
        tweens().move(*cardBacks[i], i < 4 ? single : multi, 1.0f);
    }
    playEffect(scene(), audio, moveAudio);
    co_await platform::wait(1.0);

    // Two cards of the two-player stack splay apart, the titles pop up, the settings button
    // slides down into the corner, and only now do the stacks take taps.
    openingStep = 3;
    fanOut(*cardBacks[9], -10.0f, 0.5f);
    fanOut(*cardBacks[7], 10.0f, -0.5f);
    tweens().scale(multiPlayerTitle->object(), {multiPlayerTitleScale, multiPlayerTitleScale, 0.0f},
                   0.2f);
    tweens().scale(singlePlayerTitle->object(),
                   {singlePlayerTitleScale, singlePlayerTitleScale, 0.0f}, 0.2f);
    const platform::Vec3 m = platform::renderedSize(*menuButton);
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    gearDown = true;
    tweens().move(*menuButton, corner.wide ? platform::Vec3{corner.gear, 0.0f} : phoneGearDown(m),
                  0.2f);
    singlePlayerStack->getComponent<platform::BoxCollider2D>()->enabled = true;
    multiPlayerStack->getComponent<platform::BoxCollider2D>()->enabled = true;
    playEffect(scene(), audio, swipeAudio);
}

float MainMenu_Controller::cardBackScale() const {
    return (1.0f / cardBackImage->bounds().size().x) * backgroundWidth() / 7.0f;
}

// Half a card back (`c` high) and a gap above its title's middle.
platform::Vec3 MainMenu_Controller::stackPlace(const platform::RectTransform& title,
                                               float c) const {
    const float h = backgroundHeight();
    const float gap = static_cast<float>(frameShape * 0.1026025 * h) * 0.5f;
    return {0.5f * backgroundWidth(), title.object().position().y + 0.5f * c + gap, 0.0f};
}

platform::Vec3 MainMenu_Controller::phoneGearDown(platform::Vec3 m) const {
    const float w = backgroundWidth();
    const float h = backgroundHeight();
    return {w - 0.5f * m.x - 0.02f * h, h - 0.5f * m.y - 0.02f * w, 0.0f};
}

void MainMenu_Controller::setMenuButton() {
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    gearWide = corner.wide;
    if (corner.wide) {
        placeWideGear(corner);
        return;
    }
    const float w = backgroundWidth();
    const float h = backgroundHeight();
    const float s = (1.0f / platform::rendererOf(*menuButton).sprite->bounds().size().x) * w * 0.1f;
    menuButton->setLocalScale({s, s, 0.0f});
    const platform::Vec3 m = platform::renderedSize(*menuButton);
    // Just above the top edge, at the x where the opening's last step slides it down.
    const platform::Vec3 parked{w - 0.5f * m.x - 0.02f * h, h + 0.5f * m.y + 0.02f * w, 0.0f};
    moveOrPlace(tweens(), *menuButton, gearDown ? phoneGearDown(m) : parked);
}

void MainMenu_Controller::setTexts() {
    const platform::Vec3 own = platform::rendererOf(*background).sprite->bounds().size();
    const platform::Vec3 scale = background->localScale();
    const float w = own.x * scale.x;
    const float h = own.y * scale.y;

    const float s =
        (zarvoTitle->object().localScale().x / zarvoTitle->width()) * canvas->width() * 0.725f;
    zarvoTitle->object().setLocalScale({s, s, 0.0f});
    zarvoTitle->object().setPosition({0.5f * w, 0.795f * h, 0.0f});

    singlePlayerTitle->object().setLocalScale({0.0f, 0.0f, 0.0f});
    singlePlayerTitle->object().setPosition({0.5f * w, 0.471f * h, 0.0f});

    multiPlayerTitle->object().setLocalScale({0.0f, 0.0f, 0.0f});
    multiPlayerTitle->object().setPosition({0.5f * w, 0.1933f * h, 0.0f});
}

void MainMenu_Controller::setUpWorld() {
    // The match tables' layout, and the canvas centred on the view with them.
    canvas->object().setPosition(fitBackgroundToView(*background, *camera, scene().frame()));
    coverViewWithBackground(*background, *camera, true);
}

void MainMenu_Controller::placeWideGear(const MenuCorner& corner) {
    const float s = corner.side / platform::rendererOf(*menuButton).sprite->bounds().size().x;
    menuButton->setLocalScale({s, s, 0.0f});
    moveOrPlace(tweens(), *menuButton, {gearDown ? corner.gear : corner.parked, 0.0f});
}

void MainMenu_Controller::onFrameChanged() {
    const platform::Screen& frame = scene().frame();
    platform::rendererOf(*background).sprite = &scene().assets().sprite(backdropFor(frame));
    setUpWorld();
    // The titles are laid out in the world through the canvas: it goes over the new frame first.
    canvas->object().getComponent<platform::Canvas>()->fitToView(
        *camera->getComponent<platform::Camera>(), frame);
    frameShape = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    layOutAgain();
}

void MainMenu_Controller::layOutAgain() {
    const float w = backgroundWidth();
    const float h = backgroundHeight();
    // The frame's width in the canvas's units: the canvas keeps the shape it was made in.
    const float across = w / canvas->object().localScale().y;
    const float s = 0.725f * across / zarvoTitle->width();
    zarvoTitle->object().setLocalScale({s, s, 0.0f});
    zarvoTitle->object().setPosition({0.5f * w, 0.795f * h, 0.0f});
    singlePlayerTitle->object().setPosition({0.5f * w, 0.471f * h, 0.0f});
    multiPlayerTitle->object().setPosition({0.5f * w, 0.1933f * h, 0.0f});
    singlePlayerTitleScale = 0.533f * across / singlePlayerTitle->width();
    multiPlayerTitleScale = 0.533f * across / multiPlayerTitle->width();
    if (openingStep >= 3) {
        scaleOrSet(tweens(), singlePlayerTitle->object(),
                   {singlePlayerTitleScale, singlePlayerTitleScale, 0.0f});
        scaleOrSet(tweens(), multiPlayerTitle->object(),
                   {multiPlayerTitleScale, multiPlayerTitleScale, 0.0f});
    }

    const float d = cardBackScale();
    const float cardWidth = w / 7.0f;
    const platform::Vec3 back = cardBackImage->bounds().size();
    for (platform::SceneObject* stack : {singlePlayerStack, multiPlayerStack}) {
        sizeModeStack(*stack, cardWidth, cardWidth * back.y / back.x);
    }
    const float c = d * back.y;
    const platform::Vec3 single = stackPlace(*singlePlayerTitle, c);
    const platform::Vec3 multi = stackPlace(*multiPlayerTitle, c);
    if (openingStep >= 2) {
        singlePlayerStack->setPosition(single);
        multiPlayerStack->setPosition(multi);
    } else {
        // Below the table's lower edge until the opening puts it above its title.
        singlePlayerStack->setPosition({0.0f, -2.0f * cardWidth, 0.0f});
        multiPlayerStack->setPosition({0.0f, -2.0f * cardWidth, 0.0f});
    }
    if (openingStep >= 1) {
        for (std::size_t i = 0; i < cardBacks.size(); ++i) {
            platform::SceneObject& cardBack = *cardBacks[i];
            scaleOrSet(tweens(), cardBack, {d, d, 0.0f});
            platform::Vec3 at = singlePlayerTitle->object().position();
            if (openingStep >= 2) {
                at = i < 4 ? single : multi;
            }
            // The two splayed cards of the two-player stack, half a card aside.
            if (openingStep >= 3 && (i == 7 || i == 9)) {
                at.x += (i == 9 ? 0.5f : -0.5f) * cardWidth;
            }
            moveOrPlace(tweens(), cardBack, at);
        }
    }
    setMenuButton();
}

void MainMenu_Controller::onScreenChanged() {
    // The menu keeps its frame in the middle; the backdrop goes on to the window's edges, and
    // the gear to the view's corner where that makes it larger.
    coverViewWithBackground(*background, *camera, true);
    const bool wasWide = gearWide;
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    if (corner.wide || wasWide) {
        // Into the view's corner, or back to the phone's, as the opening lays it out.
        setMenuButton();
    }
}

void MainMenu_Controller::initNextAd() {
    platform::SettingsStore& settings = scene().settings();
    // Only an absent counter is a first launch. The result screen owns every value it has
    // written, 0 too: that is an ad due at the end of the next match.
    if (!settings.hasKey(keys::kNextAd)) {
        const int nextAd = scene().random().range(2, 5);
        settings.setInt(keys::kNextAd, nextAd);
        scene().log().line(std::to_string(nextAd));
    }
}

void MainMenu_Controller::createCardBacks() {
    for (std::size_t i = 0; i < cardBacks.size(); ++i) {
        platform::SceneObject& cardBack =
            scene().createObject(objects::kCardBackPrefix + std::to_string(i));
        cardBack.setLocalScale({1.0f, 1.0f, 0.0f});
        auto& renderer = cardBack.addComponent<platform::SpriteRenderer>();
        renderer.sprite = cardBackImage;
        renderer.setSortingLayerName("Cards");
        renderer.sortingOrder = 2;
        renderer.enabled = false;
        cardBacks[i] = &cardBack;
    }
}

void MainMenu_Controller::fanOut(platform::SceneObject& cardBack, float degrees,
                                 float shiftByWidths) {
    tweens().rotate(cardBack, {0.0f, 0.0f, degrees}, 0.2f);
    const platform::Vec3 p = cardBack.position();
    const float width = platform::renderedSize(cardBack).x;
    tweens().move(cardBack, {p.x + shiftByWidths * width, p.y, 0.0f}, 0.2f);
}

float MainMenu_Controller::backgroundWidth() const {
    return platform::renderedSize(*background).x;
}

float MainMenu_Controller::backgroundHeight() const {
    return platform::renderedSize(*background).y;
}

} // namespace zarvo
