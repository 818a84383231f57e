/*
 * Switches the menu between its bare state and one page lying over it. The page's own active flag
 * is the only record of which it is: open() and close() return early when it already matches, and
 * setUp() flips it together with the menu's tap areas and covered objects. The Back handler
 * changes hands at the same two points.
 */
#include "screens/MenuPage.hpp"

#include "cards/GameSound.hpp"
#include "engine/BoxCollider2D.hpp"
#include "engine/Canvas.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "screens/MenuButtonController.hpp"

namespace zarvo {

void MenuPage::onSceneStart() {
    openButton->getComponent<platform::Button>()->addClickHandler(*this, [this] { open(); });
    closeButton->getComponent<platform::Button>()->addClickHandler(*this, [this] { close(); });
    page->setActive(false);
    openButton->setActive(false);
    startSequence(showButtonAfterOpening());
}

platform::Sequence MenuPage::showButtonAfterOpening() {
    // The settings button is out of reach until then, so no overlay can be up yet.
    co_await platform::wait(kOpeningSeconds);
    openButton->setActive(true);
}

void MenuPage::open() {
    if (isOpen()) {
        return;
    }
    playEffect(scene(), audio, clickAudio);
    // Runs while the page is still inactive, so it comes up already filled.
    if (refresh) {
        refresh();
    }
    setUp(true);
    scene().setBackHandler(*this, [this] {
        close();
        return true;
    });
}

void MenuPage::close() {
    if (!isOpen()) {
        return;
    }
    playEffect(scene(), audio, clickAudio);
    setUp(false);
    MenuButtonController* overlay = settingsOverlay;
    scene().setBackHandler(*this, [overlay] { return overlay->backPressed(); });
    if (closed) {
        closed();
    }
}

void MenuPage::setUp(bool up) {
    page->setActive(up);
    for (platform::SceneObject* o : menuTapAreas) {
        // Only the collider goes off here; the object itself stays active, unlike the covered ones
        // below.
        o->getComponent<platform::BoxCollider2D>()->enabled = !up;
    }
    for (platform::SceneObject* o : covered) {
        o->setActive(!up);
    }
}

} // namespace zarvo
