#pragma once

#include "table/CardRow.hpp"
#include "two_player/TwoPlayerTable.hpp"

namespace zarvo {

// One person's row on the two-player table. There is no computer opponent: both rows are
// worked by taps.
class MultiPlayerPlayerPlaceController final : public CardRow<TwoPlayerTable> {
public:
    // Both rows switch on their five slot cards and their stack, whatever isPlayer says.
    void startGame() { enableTaps(); }
};

} // namespace zarvo
