#pragma once

#include "cards/CardTypes.hpp"
#include "platform/Component.hpp"
#include "platform/Sequence.hpp"

#include <cstdint>

namespace zarvo {

class Place_Controller_Interface;

// One playing card: its value, face, back and shadow, its flips and the place holding it.
class Card_Controller : public platform::Behaviour, public platform::Tappable {
public:
    int value = 0;
    platform::SceneObject* front = nullptr;
    platform::SceneObject* back = nullptr;
    platform::SceneObject* shadow = nullptr;

    void setValue(int newValue) { value = newValue; }
    void setIndex(int newIndex) { index = newIndex; }
    int getIndex() const { return index; }
    void turnInstantly();
    void setPlace(Place_Controller_Interface* newPlace) { place = newPlace; }
    int getValue() const { return value; }
    bool onTap() override;
    void changeSortingOrder(int newSortingOrder);
    platform::Sequence turnCard(bool left);
    void showBackInstantly();
    platform::Sequence turnCardToBack();

    bool showsBack() const { return isTurned; }
    // A flip has been started and has not reached its turn to the new side yet.
    bool isFlipping() const { return flipsUnderWay > 0; }
    Place_Controller_Interface* getPlace() const { return place; }

private:
    void setShadow(float x, float y);
    void setFrontFlipped();

    bool isTurned = false;
    Place_Controller_Interface* place = nullptr;
    int index = 0;
    // Forcing the back outdates every flip still on its way: a late flip would otherwise turn
    // a gathered card face up inside a stack.
    std::uint32_t flipTicket = 0;
    int flipsUnderWay = 0;
};

// The controller of a card object.
Card_Controller& cardOf(const platform::SceneObject& card);

} // namespace zarvo
