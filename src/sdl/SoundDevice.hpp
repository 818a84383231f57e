#pragma once

// The sound a game in a window plays through: Web Audio itself in a browser, where SDL's only
// way (a script processor) wakes the page for every buffer; SDL's audio device elsewhere.
#ifdef __EMSCRIPTEN__
#include "sdl/WebAudio.hpp"
#else
#include "sdl/SdlAudio.hpp"
#endif

namespace platform::sdl {

#ifdef __EMSCRIPTEN__
using SoundDevice = WebAudio;
#else
using SoundDevice = SdlAudio;
#endif

} // namespace platform::sdl
