#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform::sdl {

// Decodes a PNG held in memory into an RGBA32 surface. libpng's simplified API keeps its
// complaints in the image instead of printing them, so a broken picture becomes the one line
// of the game's own error and nothing else. A picture larger than `largest` on either side is
// refused from its header, before its pixels take any memory. nullptr, with the reason in
// `error`, when the picture cannot be had.
SDL_Surface* decodePng(std::string_view bytes, int largest, std::string& error);

} // namespace platform::sdl
