#pragma once

#include <string>

namespace platform {
struct Screen;
} // namespace platform

namespace zarvo {

// The menu's backdrop drawn for the phone shape nearest this frame's, so its suits keep their
// shape.
std::string backdropFor(const platform::Screen& frame);

} // namespace zarvo
