#pragma once

#include "platform/Camera.hpp"
#include "platform/RenderList.hpp"

struct SDL_Renderer;

namespace platform::sdl {

class TextPainter;

// Puts a frame's render list on the renderer: the world's sprites as textured quads from their
// four transformed corners, the canvas, the ad stand-ins, then the scene fade.
class FramePainter {
public:
    FramePainter(SDL_Renderer* renderer, TextPainter& text, Screen screen)
        : renderer_(renderer), text_(text), screen_(screen) {}

    void draw(const RenderList& list, float outputScale);

private:
    // World units to logical pixels under the view's orthographic camera.
    Vec2 project(const RenderList::View& view, Vec3 world) const;
    void drawQuad(const RenderList::View& view, const RenderList::Quad& quad);
    void drawLabel(const RenderList::View& view, const RenderList::Label& label, float outputScale);
    void fillRect(const Rect& r, Color c);
    void drawBanner(const Rect& r, float outputScale);
    void drawInterstitial(float outputScale);

    SDL_Renderer* renderer_;
    TextPainter& text_;
    Screen screen_;
};

} // namespace platform::sdl
