#pragma once

#include "sdl/SpriteTexture.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
union SDL_Event;

namespace platform::sdl {

// Copies of sprites' pictures at the sizes they are drawn at, made on the renderer when a size is
// first drawn, so that SDL copies them pixel for pixel instead of scaling the picture in every
// frame. A new window size makes new copies by itself. A copy not drawn in the last two frames
// goes: a sprite whose size is tweened makes one per frame, which costs what SDL's own scaling
// would.
class ScaledTextures {
public:
    explicit ScaledTextures(SDL_Renderer* renderer);
    ScaledTextures(const ScaledTextures&) = delete;
    ScaledTextures& operator=(const ScaledTextures&) = delete;
    ~ScaledTextures();

    struct Scaled {
        SDL_Texture* texture = nullptr; // nullptr: none could be made; draw the picture scaled
        std::array<PixelRect, 2> opaqueBands{};
        PixelRect clearMiddle{};
    };
    // The picture at w × h pixels (the picture itself at its own size). `bordered` adds a
    // transparent pixel all round, for drawing it turned: a linear filter then fades its edges
    // out over that pixel instead of cutting them off in steps.
    Scaled at(const SpriteTexture& picture, int w, int h, bool bordered = false);
    // Lets go of the copies not drawn in this frame nor the one before.
    void endFrame();

    std::size_t size() const { return copies_.size(); }

private:
    using Key = std::tuple<const SpriteTexture*, int, int, bool>;
    struct Copy {
        Scaled scaled;
        std::uint64_t lastDrawn = 0;
    };
    static int watchEvents(void* self, SDL_Event* event);
    SDL_Texture* make(const SpriteTexture& picture, int w, int h, bool bordered);
    SDL_Texture* target(std::uint32_t format, int w, int h);
    // Copies all of `from` over `where` of `to` (all of it when null, else cleared round it).
    bool copyInto(SDL_Texture* from, SDL_Texture* to, const SDL_Rect* where);
    void forgetAll();

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    std::uint64_t frame_ = 1;
    // The renderer lost its render targets' pixels (a phone's GL context went away).
    bool lost_ = false;
};

} // namespace platform::sdl
