#include "two_player/MultiPlayerCenterPlaceController.hpp"

#include "single_player/CenterPiles.ipp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

template class CenterPiles<TwoPlayerTable>;

} // namespace zarvo
