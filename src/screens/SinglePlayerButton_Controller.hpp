#pragma once

#include "cards/GameNames.hpp"
#include "screens/ModeStackButton.hpp"

namespace zarvo {

// The menu's single-player stack: a tap starts a match against the computer.
class SinglePlayerButton_Controller final : public ModeStackButton {
public:
    SinglePlayerButton_Controller() : ModeStackButton(kSinglePlayer) {}
};

} // namespace zarvo
