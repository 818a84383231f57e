#pragma once

#include "sdl/Coverage.hpp"

#include <SDL_pixels.h>

#include <array>
#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

// A number no other picture of this run has had: what copies made from a picture are kept by.
std::uint64_t newPictureId();

// A sprite's picture on the renderer, with what the painter needs to know of its pixels to draw
// it the cheapest way: without blending, as a filled rectangle, or hiding what lies under it.
struct SpriteTexture {
    // Given as each picture is made and never again, so that a picture made where a freed one
    // lay (a face drawn again larger) never finds the copies made from that one.
    std::uint64_t id = newPictureId();
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Every pixel fully opaque: drawn without blending while the sprite does not fade.
    bool opaque = false;
    // Every pixel the same colour: drawn as a filled rectangle of it, at any size.
    bool uniform = false;
    SDL_Color colour{255, 255, 255, 255};
    // Two bands of the picture, in its own pixels, whose pixels are all fully opaque: one across
    // and one down through its middle, so that a card with rounded corners is covered but for
    // its four corners. Empty when the middle is not opaque.
    std::array<PixelRect, 2> opaqueBands{};
    // A band across its middle, in its own pixels, whose pixels are all fully transparent (an
    // outline's inside): never drawn. Empty when the middle shows.
    PixelRect clearMiddle{};
};

// Looks at a decoded picture in 32-bit ARGB8888 and says what its pixels allow; the texture is
// left for the caller to make.
SpriteTexture describePicture(const SDL_Surface& argb);

// The pixel format for pictures on this renderer: the window's own byte order, so that SDL copies
// and blends with its fast loops instead of reordering every pixel; with an alpha channel
// unless `opaque`.
std::uint32_t pictureFormat(SDL_Renderer* renderer, bool opaque);

// A picture's opaque bands once it is scaled from `from` to `to` pixels: shrunk at inner edges
// by the reach of the scaler's filter, so that every pixel inside stays fully opaque.
std::array<PixelRect, 2> scaledBands(const std::array<PixelRect, 2>& bands, int fromW, int fromH,
                                     int toW, int toH);

} // namespace platform::sdl
