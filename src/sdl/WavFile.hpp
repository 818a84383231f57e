#pragma once

#include "sdl/SoundMixer.hpp"

#include <cstdint>

struct SDL_RWops;

namespace platform::sdl {

// The formats a sound may come in: a rate from 8 to 192 kHz, 1 or 2 channels, and no more than
// 32 MiB (about three minutes) once in the mix format.
constexpr int kLowestWavRate = 8000;
constexpr int kHighestWavRate = 192000;
constexpr std::uint64_t kMostMixedBytes = std::uint64_t{32} << 20;

// Reads a WAV sound, closing the file, checks its format and converts it to the mix format. Needs
// no audio device, so every sound is checked wherever the game runs. Throws std::runtime_error
// saying why the file is not a sound it can play, a cut one included.
Samples readWav(SDL_RWops* file);

} // namespace platform::sdl
