#pragma once

#include <SDL_blendmode.h>
#include <SDL_render.h>

#include <array>
#include <vector>

namespace platform::sdl {

// Quads of one texture and blend mode gathered into one SDL_RenderGeometry call: on GL a call
// costs more than the pixels it draws. A quad of another texture or blend mode first draws what
// was gathered. Colours travel in the vertices; the textures' own modulation is left neutral.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Four corners in order round the quad; `texture` may be null (a plain colour).
    void add(SDL_Texture* texture, SDL_BlendMode blend, const std::array<SDL_Vertex, 4>& corners);
    // Draws what was gathered.
    void flush();
    // SDL_RenderGeometry calls made since the last take, and none again.
    int takeCalls();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0;
};

} // namespace platform::sdl
