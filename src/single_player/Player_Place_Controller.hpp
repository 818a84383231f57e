#pragma once

#include "platform/Sequence.hpp"
#include "single_player/SinglePlayerTable.hpp"
#include "table/CardRow.hpp"

namespace zarvo {

// One side's row on the single-player table. The human's row takes taps once play starts; the
// computer's row never does and runs the computer opponent instead.
class Player_Place_Controller final : public CardRow<SinglePlayerTable> {
public:
    // The computer opponent's pace factor; unused on the human's row.
    float animSpeed = 1.0f;

    // The human's row switches on its cards and its stack; the computer's starts playing.
    void startGame();
    // The match is over: the computer stops playing.
    void endGame() { computerPlay.kill(); }

private:
    platform::Sequence computer();

    platform::SequenceHandle computerPlay;
};

} // namespace zarvo
