/*
 * Emits the shared centre-pile code for the single-player table from the included template
 * definitions.
 */
#include "single_player/Center_Place_Controller.hpp"

#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"
#include "table/CentrePiles.ipp"

namespace zarvo {

template class CentrePiles<SinglePlayerTable>;

} // namespace zarvo
