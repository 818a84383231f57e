/*
 * Compiles the shared row code for the two-player table, whose referee and stack headers it
 * includes.
 */
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

#include "table/CardRow.ipp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

template class CardRow<TwoPlayerTable>;

} // namespace zarvo
