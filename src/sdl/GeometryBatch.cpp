/*
 * Quads pile up as vertices and indices until one of another texture or blend mode arrives or the
 * caller flushes. The last batch therefore reaches the renderer only through a flush of the
 * caller's.
 */
#include "sdl/GeometryBatch.hpp"

namespace platform::sdl {

void GeometryBatch::add(SDL_Texture* texture, SDL_BlendMode blend,
                        const std::array<SDL_Vertex, 4>& corners) {
    // Must come before the two fields are overwritten, since flush draws the gathered quads with
    // them.
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) {
        flush();
    }
    texture_ = texture;
    blend_ = blend;
    // Two triangles, split along the bottom-right to top-left diagonal as the painter's turned
    // quads always were.
    static constexpr int kQuad[6] = {0, 1, 3, 1, 2, 3};
    // Taken before the corners go in: with 8 vertices gathered, the new indices are 8, 9, 11, 9,
    // 10, 11.
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (int i : kQuad) {
        indices_.push_back(first + i);
    }
}

void GeometryBatch::flush() {
    if (vertices_.empty()) {
        return;
    }
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

int GeometryBatch::takeCalls() {
    const int calls = calls_;
    calls_ = 0;
    return calls;
}

} // namespace platform::sdl
