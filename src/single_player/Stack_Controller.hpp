#pragma once

#include "cards/CardTypes.hpp"
#include "platform/Component.hpp"

namespace zarvo {

class Game_Controller;
class Player_Place_Controller;

// A face-down pile of cards, top card last: a row's draw stack or a side stack of the centre.
class Stack_Controller : public platform::Behaviour, public platform::Tappable {
public:
    CardList stackCards;
    // The row this stack refills; unset for the centre's side stacks, which take no taps.
    Player_Place_Controller* player_Place_Controller = nullptr;
    Game_Controller* game_Controller = nullptr;

    void addStackCards(CardList newStackCards, bool turn, bool tween);
    // Draws the top card into the row; true when a card was drawn.
    bool onTap() override;
    CardList& getCards() { return stackCards; }
    platform::SceneObject* getAndRemoveTopCard();
    void removeAllStackCards() { stackCards.clear(); }
};

} // namespace zarvo
