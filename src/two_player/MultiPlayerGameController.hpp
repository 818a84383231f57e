#pragma once

#include "engine/Sequence.hpp"
#include "table/Referee.hpp"
#include "two_player/TwoPlayerTable.hpp"

namespace zarvo {

// The referee of the two-player table. Unlike the single-player referee it has no move lock,
// asks about either row, and keeps watching after the countdown: when nobody can move it has
// the centre renew its piles or reshuffle.
class MultiPlayerGameController final : public Referee<TwoPlayerTable> {
public:
    // The second row's draw stack; both stacks stop taking taps at the end.
    platform::SceneObject* playerStack2 = nullptr;

    bool cardGotClicked(Card_Controller& card_Controller) { return judge(card_Controller); }
    bool canPlayerMakeMove(const MultiPlayerPlayerPlaceController& p) const {
        return canRowMove(p);
    }
    // Both rows carry isPlayer, so the presentation is always the win; each seat's own title
    // says whether the row that emptied itself first was its own.
    void finishedGame(bool isPlayer);
    // The result screen tells each seat whether it won.
    void rowWon(const MultiPlayerPlayerPlaceController& row) override;

private:
    // Two people even from the deal: neither seat is favoured.
    bool drawFromTheDeal() override;
    // After the countdown the referee keeps watching for a table on which nobody can move.
    void onPlayStarted() override { startSequence(watch()); }
    platform::Sequence watch();
};

} // namespace zarvo
