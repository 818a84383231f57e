#include "two_player/MultiPlayerCenterPlaceController.hpp"

#include "table/CenterPiles.ipp"
#include "two_player/MultiPlayerGameController.hpp"
#include "two_player/MultiPlayerStackController.hpp"

namespace zarvo {

template class CenterPiles<TwoPlayerTable>;

} // namespace zarvo
