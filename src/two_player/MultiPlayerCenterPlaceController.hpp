#pragma once

#include "table/CentrePiles.hpp"
#include "two_player/TwoPlayerTable.hpp"

namespace zarvo {

// The centre of the two-player table. Its reshuffle has no move lock and ends as soon as the
// new top cards are set (TwoPlayerTable::reshuffleLocksMoves).
class MultiPlayerCenterPlaceController final : public CentrePiles<TwoPlayerTable> {};

} // namespace zarvo
