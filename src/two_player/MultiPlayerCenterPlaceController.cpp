/*
 * Compiles the shared centre code for the two-player table, whose referee and stack headers it
 * includes.
 */
#include "two_player/MultiPlayerCenterPlaceController.hpp"

#include "table/CentrePiles.ipp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

template class CentrePiles<TwoPlayerTable>;

} // namespace zarvo
