#pragma once

#include "cards/CardTypes.hpp"
#include "platform/Component.hpp"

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

    // The list becomes the stack's content; its cards are brought onto the stack.
    void addStackCards(CardList newStackCards, bool turn, bool tween);
    // Draws the top card into the row; true when a card was drawn.
    bool onTap() override;
    CardList& getCards() { return stackCards; }
    platform::SceneObject* getAndRemoveTopCard();
    void removeAllStackCards() { stackCards.clear(); }
};

} // namespace zarvo
