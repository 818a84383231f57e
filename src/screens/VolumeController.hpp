#pragma once

#include "engine/Component.hpp"

namespace zarvo {

class MenuButtonController;

// One of the two sound icons of the settings overlay: a tap on it flips the sound switch.
class VolumeController : public platform::Tappable {
public:
    MenuButtonController* menuButtonController = nullptr;

    bool onTap() override;
};

} // namespace zarvo
