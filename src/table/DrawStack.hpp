#pragma once

#include "cards/CardTypes.hpp"
#include "engine/Component.hpp"

namespace zarvo {

// A face-down pile of cards, top card last: a row's draw stack or a side stack of the centre.
// Both tables use it; `Table` names the referee and the row of one table.
template <class Table> class DrawStack : public platform::Tappable {
public:
    using Referee = typename Table::Referee;
    using Row = typename Table::Row;

    CardList stackCards;
    // The row this stack refills; unset for the centre's side stacks, which take no taps.
    Row* player_Place_Controller = nullptr;
    Referee* game_Controller = nullptr;

    // The deal: the list, face up as the deck made it, becomes the stack at once, turned over.
    void dealFaceDown(CardList newStackCards);
    // A reshuffle: the list, gathered face down, becomes the stack and slides onto it.
    void slideOn(CardList newStackCards);
    // Draws the top card into the row; true when a card was drawn.
    bool onTap() override;
    CardList& getCards() { return stackCards; }
    platform::SceneObject* getAndRemoveTopCard();
    void removeAllStackCards() { stackCards.clear(); }
};

} // namespace zarvo
