#include "sdl/PngDecoder.hpp"

#include "engine/PngHeader.hpp"

#include <SDL.h>
#ifdef ZARVO_DECODE_WITH_LIBPNG
#include <png.h>
#else
#include <SDL_image.h>
#endif

namespace platform::sdl {

#ifdef ZARVO_DECODE_WITH_LIBPNG

SDL_Surface* decodePng(std::string_view bytes, int largest, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return nullptr;
    }
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    if (image.width > static_cast<png_uint_32>(largest) ||
        image.height > static_cast<png_uint_32>(largest)) {
        png_image_free(&image);
        error = tooLargeAPicture(width, height, largest);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        png_image_free(&image);
        error = SDL_GetError();
        return nullptr;
    }
    // For 8-bit channels the row stride in components is the pitch in bytes.
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = image.message; // the image is freed by the failed read
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

#else

// SDL_image's stb decoder: it reads the size from the same header the caller has checked.
SDL_Surface* decodePng(std::string_view bytes, int largest, std::string& error) {
    SDL_Surface* surface = IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    if (surface->w > largest || surface->h > largest) {
        error = tooLargeAPicture(surface->w, surface->h, largest);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

#endif

} // namespace platform::sdl
