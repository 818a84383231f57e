/*
 * Emits the shared draw-stack code for the single-player table's row and side stacks.
 */
#include "single_player/Stack_Controller.hpp"

#include "single_player/Game_Controller.hpp"
#include "single_player/Player_Place_Controller.hpp"
#include "table/DrawStack.ipp"

namespace zarvo {

template class DrawStack<SinglePlayerTable>;

} // namespace zarvo
