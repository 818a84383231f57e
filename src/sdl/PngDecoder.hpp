#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform::sdl {

// Decodes a PNG held in memory into a surface, silently: a broken picture becomes the one line
// of the game's own error and nothing else. On the desktop that takes libpng's simplified API
// (into RGBA32), which keeps its complaints in the image instead of printing them as SDL_image's
// use of libpng does, and refuses a picture larger than `largest` on either side from its
// header, before its pixels take any memory. Where SDL_image decodes with its own stb (the
// browser, Android) it does so, and the caller's check of the header stands for that bound.
// nullptr, with the reason in `error`, when the picture cannot be had.
SDL_Surface* decodePng(std::string_view bytes, int largest, std::string& error);

} // namespace platform::sdl
