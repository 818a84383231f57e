#pragma once

#include "engine/Sequence.hpp"
#include "single_player/SinglePlayerTable.hpp"
#include "table/Referee.hpp"

namespace zarvo {

// The referee of the single-player table: the move rule with its lock for the centre's
// reshuffle, the countdown, whether the human can still move, and the end of the match.
class Game_Controller final : public Referee<SinglePlayerTable> {
public:
    // Refuses every card while the centre is reshuffled, else judges it against the piles.
    bool cardGotClicked(Card_Controller& card_Controller) {
        return cardCanMove && judge(card_Controller);
    }
    bool getCardCanMove() const { return cardCanMove; }
    void setcardCanMove(bool newCardCanMove) { cardCanMove = newCardCanMove; }
    // Whether the human has a card that fits, or a free slot and a card to draw.
    bool canPlayerMakeMove() const { return canRowMove(*player); }
    // Ends the match as won by the row with this flag.
    void finishedGame(bool isPlayer) { rowWon(isPlayer ? *player : *computer); }
    // The computer stops playing.
    void rowWon(const Player_Place_Controller& row) override;

private:
    // After the countdown the computer opponent watches the table: nothing more to do here.
    void onPlayStarted() override {}

    bool cardCanMove = true;
};

} // namespace zarvo
