#include "screens/MainMenu_Controller.hpp"

#include "cards/GameNames.hpp"
#include "cards/GameSound.hpp"
#include "cards/WorldFit.hpp"
#include "engine/Ads.hpp"
#include "engine/Application.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Tweens.hpp"
#include "screens/MenuButtonController.hpp"
#include "screens/MenuCorner.hpp"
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

platform::Sequence MainMenu_Controller::openingSequence() {
    // Set-up: world, overlay, ad counter and the card backs, still hidden.
    scene().application().setTargetFrameRate(60);
    scene().application().setVSyncCount(0);
    scene().ads().initialize([] {});
    setUpWorld();
    menuButtonController->setBackground(*background);
    initNextAd();
    createCardBacks();
    // Measured before setTexts shrinks the titles to nothing.
    const float multiPlayerTitleScale =
        (multiPlayerTitle->object().localScale().x / multiPlayerTitle->width()) * canvas->width() *
        0.533f;
    const float singlePlayerTitleScale =
        (singlePlayerTitle->object().localScale().x / singlePlayerTitle->width()) *
        canvas->width() * 0.533f;
    setTexts();
    setMenuButton();
    co_await platform::wait(1.0);

    // The card backs grow out of the single-player title to a seventh of the table's width.
    const float b = platform::renderedSize(*cardBacks[0]).x;
    const float w = backgroundWidth();
    for (platform::SceneObject* cardBack : cardBacks) {
        cardBack->setLocalScale({0.0f, 0.0f, 0.0f});
        cardBack->setPosition(singlePlayerTitle->object().position());
        platform::rendererOf(*cardBack).enabled = true;
    }
    const float d = (1.0f / b) * w / 7.0f;
    for (platform::SceneObject* cardBack : cardBacks) {
        tweens().scale(*cardBack, {d, d, 0.0f}, 0.5f);
    }
    playEffect(scene(), audio, shuffleAudio);
    co_await platform::wait(0.5);

    // They fly apart: four onto the single-player stack, six onto the two-player stack.
    const float h = backgroundHeight();
    const float gap = static_cast<float>(canvas->width() / canvas->height() * 0.1026025 * h) * 0.5f;
    const float c = platform::renderedSize(*cardBacks[0]).y;
    const float singleY = singlePlayerTitle->object().position().y + 0.5f * c + gap;
    singlePlayerStack->setPosition({0.5f * w, singleY, 0.0f});
    const float multiY = multiPlayerTitle->object().position().y + 0.5f * c + gap;
    multiPlayerStack->setPosition({0.5f * w, multiY, 0.0f});
    for (std::size_t i = 0; i < cardBacks.size(); ++i) {
        const float y = i < 4 ? singleY : multiY;
        tweens().move(*cardBacks[i], {0.5f * w, y, 0.0f}, 1.0f);
    }
    playEffect(scene(), audio, moveAudio);
    co_await platform::wait(1.0);

    // Two cards of the two-player stack splay apart, the titles pop up, the settings button
    // slides down into the corner, and only now do the stacks take taps.
    fanOut(*cardBacks[9], -10.0f, 0.5f);
    fanOut(*cardBacks[7], 10.0f, -0.5f);
    tweens().scale(multiPlayerTitle->object(), {multiPlayerTitleScale, multiPlayerTitleScale, 0.0f},
                   0.2f);
    tweens().scale(singlePlayerTitle->object(),
                   {singlePlayerTitleScale, singlePlayerTitleScale, 0.0f}, 0.2f);
    const platform::Vec3 m = platform::renderedSize(*menuButton);
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    gearDown = true;
    tweens().move(
        *menuButton,
        corner.wide ? platform::Vec3{corner.gear, 0.0f}
                    : platform::Vec3{w - 0.5f * m.x - 0.02f * h, h - 0.5f * m.y - 0.02f * w, 0.0f},
        0.2f);
    singlePlayerStack->getComponent<platform::BoxCollider2D>()->enabled = true;
    multiPlayerStack->getComponent<platform::BoxCollider2D>()->enabled = true;
    playEffect(scene(), audio, swipeAudio);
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
    const float s = (1.0f / platform::renderedSize(*menuButton).x) * w * 0.1f;
    menuButton->setLocalScale({s, s, 0.0f});
    const platform::Vec3 m = platform::renderedSize(*menuButton);
    // Just above the top edge, at the x where the opening's last step slides it down.
    menuButton->setPosition({w - 0.5f * m.x - 0.02f * h, h + 0.5f * m.y + 0.02f * w, 0.0f});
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
    const platform::Vec3 at{gearDown ? corner.gear : corner.parked, 0.0f};
    if (tweens().moveTarget(*menuButton)) {
        tweens().redirect(*menuButton, at);
    } else {
        menuButton->setPosition(at);
    }
}

void MainMenu_Controller::onScreenChanged() {
    // The menu keeps its frame in the middle; the backdrop goes on to the window's edges, and
    // the gear to the view's corner where that makes it larger.
    coverViewWithBackground(*background, *camera, true);
    const bool wasWide = gearWide;
    const MenuCorner corner = wideMenuCorner(*background, *camera);
    gearWide = corner.wide;
    if (corner.wide) {
        placeWideGear(corner);
    } else if (wasWide) {
        // Back to the phone's corner, as the opening lays it out.
        menuButton->setLocalScale({1.0f, 1.0f, 1.0f});
        setMenuButton();
        if (gearDown) {
            const float w = backgroundWidth();
            const float h = backgroundHeight();
            const platform::Vec3 m = platform::renderedSize(*menuButton);
            const platform::Vec3 at{w - 0.5f * m.x - 0.02f * h, h - 0.5f * m.y - 0.02f * w, 0.0f};
            if (tweens().moveTarget(*menuButton)) {
                tweens().redirect(*menuButton, at);
            } else {
                menuButton->setPosition(at);
            }
        }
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
