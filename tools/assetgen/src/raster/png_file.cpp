/*
 * Copies an image into a temporary SDL surface and has SDL_image encode it as a PNG. The surface
 * belongs to this function and is freed whether or not saving works.
 */
#include "raster/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace assetgen {

bool savePng(const platform::art::Image& image, const std::filesystem::path& file) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, matching the image.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "assetgen: cannot make a surface: %s\n", SDL_GetError());
        return false;
    }
    auto* dst = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < image.height; ++y) {
        // Rows are copied singly because the surface's pitch may include padding, while the source
        // rows are packed at width * 4 bytes.
        Uint8* row = dst + static_cast<size_t>(y) * surface->pitch;
        const std::uint8_t* src = &image.rgba[static_cast<size_t>(y) * image.width * 4];
        std::memcpy(row, src, static_cast<size_t>(image.width) * 4);
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", file.string().c_str(),
                     IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace assetgen
