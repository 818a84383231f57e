#pragma once

#include "audio/synth.hpp"

#include <filesystem>

namespace assetgen {

// Writes 16-bit PCM, mono, 44100 Hz. Returns false and prints why when it fails.
bool saveWav(const synth::Samples& samples, const std::filesystem::path& file);

} // namespace assetgen
