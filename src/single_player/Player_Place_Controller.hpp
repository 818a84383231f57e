#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Place_Controller_Interface.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/Sequence.hpp"

#include <array>

namespace zarvo {

class Game_Controller;

// One side's row of five face-up slots and its draw stack. The computer's row also runs the
// computer opponent.
class Player_Place_Controller : public platform::Behaviour, public Place_Controller_Interface {
public:
    // The row's height as a fraction of the table height.
    float y = 0.0f;
    bool isPlayer = false;
    // Carries this row's Stack_Controller; its collider is the stack's tap area.
    platform::SceneObject* stack = nullptr;
    // The computer opponent's pace factor; unused on the human's row.
    float animSpeed = 1.0f;
    Game_Controller* game_Controller = nullptr;
    // True: the stack lies above the rightmost slot; false: below the leftmost slot.
    bool stackTop = false;

    void setBackgroundSize(float totalWidth, float totalHeight) override;
    void addCardsToPlace(CardList placeCards) override;
    bool stackGotClicked(platform::SceneObject* topCard);
    void startGame();
    CardList& getStackCards() const;
    const CardSlots& getCards() const { return cards; }
    bool cardGotClicked(Card_Controller& card_Controller) override;

    // Row slot i in world coordinates.
    platform::Vec3 slotPosition(int i) const;

private:
    bool cardsAreEmpty() const;
    platform::Sequence computer();

    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    CardSlots cards{};
    std::array<float, 5> slots{};
};

} // namespace zarvo
