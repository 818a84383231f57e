#pragma once

#include "cards/GameNames.hpp"
#include "screens/ModeStackButton.hpp"

namespace zarvo {

// The menu's two-player stack: a tap starts a match for two people on this device.
class MultiPlayerButton_Controller final : public ModeStackButton {
public:
    MultiPlayerButton_Controller() : ModeStackButton(kMultiPlayer) {}
};

} // namespace zarvo
