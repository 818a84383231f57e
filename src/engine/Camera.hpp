#pragma once

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace platform {

// An orthographic camera looking down +z at its object's x and y.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// The screen in pixels, fixed when the window opens.
struct Screen {
    int width = 1080;
    int height = 1920;
};

} // namespace platform
