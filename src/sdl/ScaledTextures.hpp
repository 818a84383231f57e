#pragma once

#include "sdl/SpriteTexture.hpp"

#include <SDL_pixels.h>
#include <SDL_render.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

union SDL_Event;

namespace platform::sdl {

// How a copy of a picture differs from the picture besides its size: turned over, and with a
// colour and alpha multiplied in, so that SDL's software renderer copies it with its fast loops
// instead of flipping or modulating every pixel in every frame.
struct Look {
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
    bool plain() const;
};

// `from` (w × h pixels) copied into a new render target of its format, turned and tinted as
// `look` says, alpha included; nullptr when the renderer cannot make one. Its blend mode is
// SDL's blending.
SDL_Texture* lookedCopy(SDL_Renderer* renderer, SDL_Texture* from, int w, int h, const Look& look);

// Copies of sprites' pictures at the sizes they are drawn at, made on the renderer when a size is
// first drawn, so that SDL copies them pixel for pixel instead of scaling the picture in every
// frame. A new window size makes new copies by itself. A copy not drawn in the last two frames
// goes: a sprite whose size is tweened makes one per frame, which costs what SDL's own scaling
// would. A tinted look is made only once the same tint has been asked for in two frames running:
// a fade, whose alpha changes in every frame, is drawn modulated instead.
class ScaledTextures {
public:
    explicit ScaledTextures(SDL_Renderer* renderer);
    ScaledTextures(const ScaledTextures&) = delete;
    ScaledTextures& operator=(const ScaledTextures&) = delete;
    ~ScaledTextures();

    struct Scaled {
        SDL_Texture* texture = nullptr; // nullptr: none could be made; draw the picture scaled
        // In the copy's own pixels: turned over with it.
        std::array<PixelRect, 2> opaqueBands{};
        PixelRect clearMiddle{};
        bool tinted = false; // the look's tint is in the copy's pixels: draw it unmodulated
    };
    // The picture at w × h pixels (the picture itself at its own size). `bordered` adds a
    // transparent pixel all round, for drawing it turned: a linear filter then fades its edges
    // out over that pixel instead of cutting them off in steps.
    Scaled at(const SpriteTexture& picture, int w, int h, bool bordered = false);
    // The picture at w × h pixels in `look`: always turned over as it says, tinted once the tint
    // is steady (see `tinted`).
    Scaled at(const SpriteTexture& picture, int w, int h, const Look& look);
    // A picture to draw scaled to w × h pixels, for a renderer whose scaling costs nothing (GL):
    // the picture halved until less than twice as large as w × h (the picture itself when it
    // is), as the copies at a size start from. Drawn scaled with the linear filter it looks as
    // the copy made from it, and a size that changes in every frame (a tween) makes no copy in
    // every frame: each halving is made once. Its texture is nullptr when none could be made.
    struct Level {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    Level levelFor(const SpriteTexture& picture, int w, int h);
    // Lets go of the copies not drawn in this frame nor the one before.
    void endFrame();

    std::size_t size() const { return copies_.size(); }

private:
    // By the picture's id, not its address: a picture made where a freed one lay is another.
    using Key = std::tuple<std::uint64_t, int, int, bool, int, std::uint32_t>;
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
    // Tints asked for in this or the last frame and not made yet: made when asked again.
    std::map<Key, std::uint64_t> asked_;
    std::uint64_t frame_ = 1;
    // The renderer lost its render targets' pixels (a phone's GL context went away).
    bool lost_ = false;
};

} // namespace platform::sdl
