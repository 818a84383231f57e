#pragma once

#include "cards/CardTypes.hpp"

namespace zarvo {

class Card_Controller;

// Anything that can hold cards: a row or the centre piles.
class Place_Controller_Interface {
public:
    virtual ~Place_Controller_Interface() = default;
    // The table's drawn size in world units; the place computes its slots from it.
    virtual void setBackgroundSize(float totalWidth, float totalHeight) = 0;
    // This place's share of the deal; the place adopts and lays out the cards.
    virtual void addCardsToPlace(CardList cards) = 0;
    // A card held here was tapped (or tried by the computer); true when it was played.
    virtual bool cardGotClicked(Card_Controller& card_Controller) = 0;
};

} // namespace zarvo
