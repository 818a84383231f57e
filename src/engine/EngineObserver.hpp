#pragma once

#include "engine/Camera.hpp"
#include "engine/Input.hpp"

#include <cstdint>
#include <vector>

namespace platform {

// Hears everything that reaches the game through the engine, in the order the engine handled
// it; a recording of a run listens here.
class EngineObserver {
public:
    virtual ~EngineObserver() = default;

    // The app goes to (or comes back from) the background before frame `nextFrame`; told while
    // the state is still as the last frame left it.
    virtual void backgroundChanged(std::uint64_t nextFrame, bool inBackground) = 0;
    // Likewise when losing (or getting back) the focus stops (or restarts) the game, as on a
    // phone; on the desktop focus changes nothing and nobody is told.
    virtual void focusChanged(std::uint64_t nextFrame, bool focused) = 0;
    // The window took another size, which the game lays itself out for from frame `nextFrame`.
    virtual void screenChanged(std::uint64_t nextFrame, Screen screen) = 0;
    // Frame `frame` has run with `delta` and handled these taps and, when `back`, a Back.
    virtual void frameHandled(std::uint64_t frame, double delta,
                              const std::vector<PointerEvent>& pointers, bool back) = 0;
};

} // namespace platform
