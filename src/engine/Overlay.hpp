#pragma once

#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/RenderList.hpp"

namespace platform {

// Something the platform lays over the game, outside every scene: an ad's banner strip, a
// full-screen ad. It draws in screen pixels, over the scene's canvas and under the scene fade.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(RenderList::Layer& out, const Screen& screen) const = 0;
};

// An overlay that takes the game over while it is up, as a full-screen ad's activity does on a
// phone: the game clock and the sound stand still, and every tap and Back go to it instead of
// the scene.
class ModalOverlay : public Overlay {
public:
    virtual void pointer(const PointerEvent& event, const Screen& screen) = 0;
    virtual void back() = 0;
};

// Where overlays go up: the engine. An overlay stays registered until it is taken down again
// and must outlive its registration.
class OverlayHost {
public:
    // Plain overlays draw in the order they were added.
    virtual void addOverlay(Overlay& overlay) = 0;
    virtual void removeOverlay(Overlay& overlay) = 0;
    // Modal overlays draw over the plain ones; the one raised last takes the input. Raising one
    // that is up, or lowering one that is not, does nothing.
    virtual void raiseModal(ModalOverlay& overlay) = 0;
    virtual void lowerModal(ModalOverlay& overlay) = 0;

protected:
    ~OverlayHost() = default;
};

} // namespace platform
