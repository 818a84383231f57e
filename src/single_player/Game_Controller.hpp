#pragma once

#include "cards/CardTypes.hpp"
#include "platform/Component.hpp"
#include "platform/Sequence.hpp"

namespace zarvo {

class Card_Controller;
class Center_Place_Controller;
class Player_Place_Controller;
class WinLoose_Controller;

// The referee of the single-player table: the move rule, the countdown, the flags through which
// the timed sequences coordinate, the drawing order, and the end of the match.
class Game_Controller : public platform::Behaviour, public CardTiming {
public:
    platform::SceneObject* greyOverlay = nullptr;
    Center_Place_Controller* center_Place_Controller = nullptr;
    Player_Place_Controller* player = nullptr;
    Player_Place_Controller* computer = nullptr;
    WinLoose_Controller* winLoose_Controller = nullptr;
    platform::SceneObject* cardsParent = nullptr;
    platform::SceneObject* playerStack = nullptr;

    void setLeftAndRightCard(platform::SceneObject* newLeftCard,
                             platform::SceneObject* newRightCard);
    bool cardGotClicked(Card_Controller& card_Controller);
    platform::Sequence startGame();
    bool getCardCanMove() const { return cardCanMove; }
    void setcardCanMove(bool newCardCanMove) { cardCanMove = newCardCanMove; }
    float getLastTimeMove() const { return lastTimeMove; }
    int getNewSortingOrder();
    bool canPlayerMakeMove() const;
    bool turnCenterCards();
    void finishedGame(bool isPlayer);
    bool isGameRunning() const { return gameRunning; }

    platform::SceneObject* getLeftCard() const { return leftCard; }
    platform::SceneObject* getRightCard() const { return rightCard; }

private:
    platform::SceneObject* leftCard = nullptr;
    platform::SceneObject* rightCard = nullptr;
    int sortingOrder = 3;
    float lastTimeMove = 0.0f;
    bool gameRunning = true;
    bool cardCanMove = true;
};

} // namespace zarvo
