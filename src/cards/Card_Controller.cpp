/*
 * Flips a card between front and back, sets its drawing order and hands taps to the place holding
 * it. An animated flip is a coroutine that turns the card edge-on, swaps the sides through
 * turnInstantly and turns on to 180 degrees. Started flips leave their handles in one list, which
 * isFlipping reads and showBackInstantly kills and clears.
 */
#include "cards/Card_Controller.hpp"

#include "cards/Place_Controller_Interface.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"

#include <algorithm>

namespace zarvo {

namespace {

// Each half of a flip.
constexpr float kHalfTurn = CardTiming::AnimationSpeed / 1.5f;

} // namespace

Card_Controller& cardOf(const platform::SceneObject& card) {
    return *card.getComponent<Card_Controller>();
}

void Card_Controller::setShadow(float x, float y) {
    shadow->setLocalPosition({x, y, 0.0f});
}

void Card_Controller::setFrontFlipped() {
    platform::rendererOf(*front).flipX = true;
}

// isTurned is true while the back shows, and it is read before it is toggled: a card showing its
// back gets its front enabled and ends with isTurned false.
void Card_Controller::turnInstantly() {
    platform::rendererOf(*front).enabled = isTurned;
    platform::rendererOf(*back).enabled = !isTurned;
    if (isTurned) {
        setShadow(-0.075f, -0.05f);
    } else {
        setShadow(0.075f, 0.05f);
    }
    isTurned = !isTurned;
}

bool Card_Controller::onTap() {
    return place != nullptr && place->cardGotClicked(*this);
}

// A card takes two orders: given 10, its shadow draws at 10 and both sides at 11, so a card lying
// over it needs 12 or more.
void Card_Controller::changeSortingOrder(int newSortingOrder) {
    platform::rendererOf(*shadow).sortingOrder = newSortingOrder;
    platform::rendererOf(*front).sortingOrder = newSortingOrder + 1;
    platform::rendererOf(*back).sortingOrder = newSortingOrder + 1;
}

void Card_Controller::turnCard(bool left) {
    startFlip(turnSequence(left));
}

void Card_Controller::turnCardToBack() {
    startFlip(turnToBackSequence());
}

void Card_Controller::startFlip(platform::Sequence flip) {
    std::erase_if(flips, [](const platform::SequenceHandle& f) { return f.done(); });
    flips.push_back(startSequence(std::move(flip)));
}

bool Card_Controller::isFlipping() const {
    return std::any_of(flips.begin(), flips.end(),
                       [](const platform::SequenceHandle& f) { return !f.done(); });
}

platform::Sequence Card_Controller::turnSequence(bool left) {
    // With AnimationSpeed at 0.2 the card rests 0.4 s and each half turn takes about 0.133 s, so
    // the sides swap about 0.533 s after the start.
    co_await platform::wait(2 * CardTiming::AnimationSpeed);
    tweens().rotate(object(), {0.0f, left ? 90.0f : -90.0f, 0.0f}, kHalfTurn);
    co_await platform::wait(kHalfTurn);
    turnInstantly();
    setFrontFlipped();
    // Replaces the offset turnInstantly has just set, because a card turned 180 degrees about y
    // mirrors its local x.
    setShadow(-0.075f, 0.05f);
    // The sequence ends once this tween is started, so isFlipping is already false during the
    // second half turn.
    tweens().rotate(object(), {0.0f, left ? 180.0f : -180.0f, 0.0f}, kHalfTurn);
}

void Card_Controller::showBackInstantly() {
    platform::rendererOf(*front).enabled = false;
    platform::rendererOf(*back).enabled = true;
    setShadow(-0.075f, -0.05f);
    isTurned = true;
    for (platform::SequenceHandle& flip : flips) {
        flip.kill();
    }
    flips.clear();
}

platform::Sequence Card_Controller::turnToBackSequence() {
    if (isTurned) {
        co_return;
    }
    tweens().rotate(object(), {0.0f, 90.0f, 0.0f}, kHalfTurn);
    co_await platform::wait(kHalfTurn);
    turnInstantly();
    setFrontFlipped();
    tweens().rotate(object(), {0.0f, 180.0f, 0.0f}, kHalfTurn);
}

} // namespace zarvo
