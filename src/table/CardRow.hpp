#pragma once

#include "cards/CardTypes.hpp"
#include "cards/Place_Controller_Interface.hpp"
#include "cards/TableLayout.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Sequence.hpp"

#include <array>

namespace zarvo {

// One side's row of five face-up slots with its draw stack beside it. Both tables use it;
// each table's row adds how it starts play.
template <class Table>
class CardRow : public platform::Behaviour, public Place_Controller_Interface {
public:
    using Referee = typename Table::Referee;
    using Stack = typename Table::Stack;

    // The row's height as a fraction of the table height.
    float y = 0.0f;
    // Decides the turning direction of drawn cards, whether they can be tapped at once, and is
    // the argument of the referee's finishedGame when this row finishes first.
    bool isPlayer = false;
    // Carries this row's stack; its collider is the stack's tap area.
    platform::SceneObject* stack = nullptr;
    Referee* game_Controller = nullptr;
    // True: the stack lies above the rightmost slot; false: below the leftmost slot.
    bool stackTop = false;
    // Left-handed: the stack lies at the row's other end (below the rightmost slot, above the
    // leftmost).
    bool stackOtherEnd = false;
    // Careful play: a card tapped that fits no pile shakes, and the row and its stack take no
    // tap for kCarefulLock seconds.
    bool carefulPlay = false;
    static constexpr double kCarefulLock = 0.4;

    void setBackgroundSize(float totalWidth, float totalHeight) override;
    void addCardsToPlace(CardList placeCards) override;
    // Puts the stack's top card into the leftmost empty slot; true if it did.
    bool stackGotClicked(platform::SceneObject* topCard);
    CardList& getStackCards() const;
    const CardSlots& getCards() const { return cards; }
    // The cards this side still has to play: those in the row and those on its stack.
    int cardsLeft() const;
    bool cardGotClicked(Card_Controller& card_Controller) override;

    platform::Vec3 slotPosition(int i) const;
    // Whether the stack lies at the row's right end, as the screen shows it.
    bool stackAtRightEnd() const { return stackTop != stackOtherEnd; }
    // A wide table's places for this row: its slots, its line and its stack (the stack object
    // moves there at once). setBackgroundSize and placeStack lay the portrait row out again.
    void layOut(const RowLine& line, float cardWidth);
    // Puts the stack object at its place above or below the row, for the portrait table.
    void placeStack();
    // Careful play: the row is locked after a refused card.
    bool isLocked() const;
    // Whether the card would go onto a pile now; the careful computer looks before it taps.
    bool fitsAPile(const platform::SceneObject& card) const;

protected:
    bool cardsAreEmpty() const;
    // Switches on the tap areas of the five slot cards, in slot order, then of the stack.
    void enableTaps();

    CardSlots cards{};

private:
    // A quick shake of the refused card, ending in its slot.
    platform::Sequence shake(platform::SceneObject& card, int slot);

    double lockedUntil = 0.0;
    float totalWidth = 0.0f;
    float totalHeight = 0.0f;
    std::array<float, 5> slots{};
    float lineY = 0.0f;
    // A slot card's height, as dealt: the portrait stack lies that far and a gap off the row.
    float cardHeight = 0.0f;
    // How far a refused card swings: a tenth of a card.
    float shakeReach = 0.0f;
};

} // namespace zarvo
