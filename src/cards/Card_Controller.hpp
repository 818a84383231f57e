#pragma once

#include "cards/CardTypes.hpp"
#include "engine/Component.hpp"
#include "engine/Sequence.hpp"

#include <vector>

namespace zarvo {

class Place_Controller_Interface;

// One playing card: its value, face, back and shadow, its flips and the place holding it.
class Card_Controller : public platform::Tappable {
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
    // Starts the animated flip to the other side (a pause, then two half turns); `left` picks
    // the way it turns. The flip runs on the card: the caller does not wait for it.
    void turnCard(bool left);
    // Shows the back at once and kills the flips under way: a late flip would otherwise turn a
    // gathered card face up inside a stack.
    void showBackInstantly();
    // Starts the animated flip of a face-up card to its back; a card showing its back stays.
    void turnCardToBack();

    bool showsBack() const { return isTurned; }
    // A flip has been started and has not reached its turn to the new side yet.
    bool isFlipping() const;
    Place_Controller_Interface* getPlace() const { return place; }

private:
    void setShadow(float x, float y);
    void setFrontFlipped();
    platform::Sequence turnSequence(bool left);
    platform::Sequence turnToBackSequence();
    void startFlip(platform::Sequence flip);

    bool isTurned = false;
    Place_Controller_Interface* place = nullptr;
    int index = 0;
    // Flips are not guarded against one another: several may run at once.
    std::vector<platform::SequenceHandle> flips;
};

// The controller of a card object.
Card_Controller& cardOf(const platform::SceneObject& card);

} // namespace zarvo
