#pragma once

#include <filesystem>

namespace assetgen {

// Synthesises every sound effect the game also synthesises at load (art/sound/sounds.hpp) into
// the asset folder, as the references its tests compare with.
bool makeSounds(const std::filesystem::path& assetsDir);

} // namespace assetgen
