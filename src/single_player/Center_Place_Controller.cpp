#include "single_player/Center_Place_Controller.hpp"

#include "single_player/CenterPiles.ipp"
#include "single_player/Game_Controller.hpp"
#include "single_player/Stack_Controller.hpp"

namespace zarvo {

template class CenterPiles<SinglePlayerTable>;

} // namespace zarvo
