#pragma once

#include "sdl/SoundMixer.hpp"

struct SDL_RWops;

namespace platform::sdl {

// Reads a WAV sound, closing the file, and converts it to the mix format. Needs no audio
// device, so every sound is checked wherever the game runs. Throws std::runtime_error saying
// why the file is not a sound it can play, a cut one included.
Samples readWav(SDL_RWops* file);

} // namespace platform::sdl
