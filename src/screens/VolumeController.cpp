/*
 * Forwards the tap to changeVolume, so both icons share one switch.
 */
#include "screens/VolumeController.hpp"

#include "screens/MenuButtonController.hpp"

namespace zarvo {

bool VolumeController::onTap() {
    menuButtonController->changeVolume();
    return true;
}

} // namespace zarvo
