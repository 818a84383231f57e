#pragma once

#include "single_player/CenterPiles.hpp"
#include "single_player/SinglePlayerTable.hpp"

namespace zarvo {

// The centre of the single-player table. Its reshuffle holds the referee's move lock from its
// first step until half a second after the new top cards are set (SinglePlayerTable::moveLock).
class Center_Place_Controller final : public CenterPiles<SinglePlayerTable> {};

} // namespace zarvo
