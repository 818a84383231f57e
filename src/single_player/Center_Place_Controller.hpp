#pragma once

#include "single_player/SinglePlayerTable.hpp"
#include "table/CentrePiles.hpp"

namespace zarvo {

// The centre of the single-player table. Its reshuffle holds the referee's move lock from its
// first step until half a second after the new top cards are set
// (SinglePlayerTable::reshuffleLocksMoves).
class Center_Place_Controller final : public CentrePiles<SinglePlayerTable> {};

} // namespace zarvo
