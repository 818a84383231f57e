#pragma once

#include "engine/Sequence.hpp"
#include "single_player/SinglePlayerTable.hpp"
#include "table/CardRow.hpp"

namespace zarvo {

// One side's row on the single-player table. The human's row takes taps once play starts; the
// computer's row never does and runs the computer opponent instead.
class Player_Place_Controller final : public CardRow<SinglePlayerTable> {
public:
    // The computer opponent's pace factor; unused on the human's row.
    float animSpeed = 1.0f;
    // The computer's chance per attempt, in thousandths, to look past a card that fits; 0 plays
    // every card it can, as the computer always did.
    int overlookPerMille = 0;

    // The human's row switches on its cards and its stack; the computer's starts playing.
    void startGame();
    // The match is over: the computer stops playing.
    void endGame() { computerPlay.kill(); }

private:
    platform::Sequence computer();
    // Whether the computer looks past this fitting card in this attempt (draws a random number
    // only when it may overlook at all, so a computer that never does leaves the deck's alone).
    bool overlooks(const platform::SceneObject& card);

    platform::SequenceHandle computerPlay;
};

} // namespace zarvo
