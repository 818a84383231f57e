/*
 * Compiles the shared stack code for the two-player table, whose referee and row headers it
 * includes.
 */
#include "two_player/MultiPlayerStackController.hpp"

#include "table/DrawStack.ipp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerPlayerPlaceController.hpp"

namespace zarvo {

template class DrawStack<TwoPlayerTable>;

} // namespace zarvo
