#pragma once

#include <filesystem>

namespace assetgen {

// Synthesises every sound effect into `soundsDir`.
bool makeSounds(const std::filesystem::path& soundsDir);

} // namespace assetgen
