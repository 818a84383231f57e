#pragma once

#include "art/raster/canvas.hpp"

#include <filesystem>

namespace assetgen {

using namespace platform::art;

// Writes an 8-bit RGBA PNG. Returns false and prints the reason when it could not be written.
bool savePng(const platform::art::Image& image, const std::filesystem::path& file);

} // namespace assetgen
