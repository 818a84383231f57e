#include "cards/Card_Controller.hpp"

#include "cards/Place_Controller_Interface.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/SpriteRenderer.hpp"

namespace zarvo {

namespace {

// Counts a flip as under way for as long as its sequence lives, however it ends.
class FlipUnderWay {
public:
    explicit FlipUnderWay(int& count) : count_(count) { ++count_; }
    FlipUnderWay(const FlipUnderWay&) = delete;
    FlipUnderWay& operator=(const FlipUnderWay&) = delete;
    ~FlipUnderWay() { --count_; }

private:
    int& count_;
};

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

void Card_Controller::changeSortingOrder(int newSortingOrder) {
    platform::rendererOf(*shadow).sortingOrder = newSortingOrder;
    platform::rendererOf(*front).sortingOrder = newSortingOrder + 1;
    platform::rendererOf(*back).sortingOrder = newSortingOrder + 1;
}

platform::Sequence Card_Controller::turnCard(bool left) {
    const FlipUnderWay underWay(flipsUnderWay);
    const std::uint32_t ticket = flipTicket;
    co_await platform::wait(2 * CardTiming::AnimationSpeed);
    if (ticket != flipTicket) {
        co_return;
    }
    tweens().rotate(object(), {0.0f, left ? 90.0f : -90.0f, 0.0f}, kHalfTurn);
    co_await platform::wait(kHalfTurn);
    if (ticket != flipTicket) {
        co_return;
    }
    turnInstantly();
    setFrontFlipped();
    setShadow(-0.075f, 0.05f);
    tweens().rotate(object(), {0.0f, left ? 180.0f : -180.0f, 0.0f}, kHalfTurn);
}

void Card_Controller::showBackInstantly() {
    platform::rendererOf(*front).enabled = false;
    platform::rendererOf(*back).enabled = true;
    setShadow(-0.075f, -0.05f);
    isTurned = true;
    ++flipTicket;
}

platform::Sequence Card_Controller::turnCardToBack() {
    if (isTurned) {
        co_return;
    }
    const FlipUnderWay underWay(flipsUnderWay);
    const std::uint32_t ticket = flipTicket;
    tweens().rotate(object(), {0.0f, 90.0f, 0.0f}, kHalfTurn);
    co_await platform::wait(kHalfTurn);
    if (ticket != flipTicket) {
        co_return;
    }
    turnInstantly();
    setFrontFlipped();
    tweens().rotate(object(), {0.0f, 180.0f, 0.0f}, kHalfTurn);
}

} // namespace zarvo
