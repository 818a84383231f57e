#pragma once

#include "cards/CardTypes.hpp"
#include "engine/Component.hpp"
#include "engine/Sequence.hpp"

#include <initializer_list>

namespace zarvo {

class Card_Controller;
class Place_Controller_Interface;
class ResultScreen;

// What the referees of both tables have in common: the two pile tops, the move rule, the time
// of the last move, the drawing-order counter, the countdown, the dead table and the end of the
// match. Each table's referee adds its own lock, its start sequence and its stacks.
template <class Table> class Referee : public platform::Behaviour, public CardTiming {
public:
    using Centre = typename Table::Centre;
    using Row = typename Table::Row;

    platform::SceneObject* greyOverlay = nullptr;
    Centre* center_Place_Controller = nullptr;
    Row* player = nullptr;
    Row* computer = nullptr;
    ResultScreen* resultScreen = nullptr;
    // The object whose direct children are the 52 cards.
    platform::SceneObject* cardsParent = nullptr;
    platform::SceneObject* playerStack = nullptr;

    void setLeftAndRightCard(platform::SceneObject* newLeftCard,
                             platform::SceneObject* newRightCard);
    double getLastTimeMove() const { return lastTimeMove; }
    // 3, 5, 7, …: a card uses n for its shadow and n + 1 for its face and back.
    int getNewSortingOrder();
    // The start of the match: three countdown pictures a second apart, then the veil goes and
    // both rows start, the far one first; then the table's referee takes over (onPlayStarted).
    platform::Sequence startGame();
    // Asks the centre to renew its piles; true when it started a reshuffle instead. On a dead
    // table, where no renewal could ever help, it ends the match instead and answers false.
    bool turnCenterCards();
    bool isGameRunning() const { return gameRunning; }
    // The row that won, once the match is over; null while it runs.
    const Row* getWinner() const { return winner; }

    platform::SceneObject* getLeftCard() const { return leftCard; }
    platform::SceneObject* getRightCard() const { return rightCard; }

protected:
    // What the table's referee does once the countdown is over and both rows have started.
    virtual void onPlayStarted() = 0;
    // Ends the match as won by this row.
    virtual void rowWon(const Row& row) = 0;
    // A table dead from the deal with the seats even: true when the table ends it as a draw
    // (two people, neither favoured); otherwise it goes to the near seat.
    virtual bool drawFromTheDeal() { return false; }

    // The move rule: a neighbour of the left top goes left, else of the right top goes right.
    bool judge(Card_Controller& card_Controller);
    // Whether a row has a card that fits either pile, or a free slot and a card to draw.
    bool canRowMove(const Row& row) const;

    // The match is over: no more taps on cards or on the given stacks, and the result screen's
    // win or loss presentation for the winning row starts.
    void endMatch(const Row& winningRow, std::initializer_list<platform::SceneObject*> stacks);
    // The match is over without a winner: no more taps, and the draw presentation starts.
    void endDrawn(std::initializer_list<platform::SceneObject*> stacks);

private:
    void stopTaps(std::initializer_list<platform::SceneObject*> stacks);
    // No card in any row fits any card the centre holds, on its piles or in its side stacks,
    // and no row can draw: renewals and reshuffles only stir the centre, so nobody will ever
    // move again.
    bool tableIsDead() const;
    // A dead table goes to the side with fewer cards left, row and stack; a tie to the side
    // that played the last card (with none played, the near seat, or a draw at a table that
    // draws).
    void endDeadTable();

    platform::SceneObject* leftCard = nullptr;
    platform::SceneObject* rightCard = nullptr;
    int sortingOrder = 3;
    double lastTimeMove = 0.0;
    bool gameRunning = true;
    // The row whose card was played last; null until the first play.
    const Place_Controller_Interface* lastToPlay = nullptr;
    const Row* winner = nullptr;
};

} // namespace zarvo
