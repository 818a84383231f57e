#pragma once

#include "art/sound/synth.hpp"

#include <string>

namespace platform::art {

// The sound as a WAV file's bytes: 16-bit PCM, mono, 44100 Hz.
std::string wavBytes(const synth::Samples& samples);

} // namespace platform::art
