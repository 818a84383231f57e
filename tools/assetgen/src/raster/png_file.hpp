#pragma once

#include "raster/canvas.hpp"

#include <filesystem>

namespace assetgen {

// Writes an 8-bit RGBA PNG. Returns false and prints the reason when it could not be written.
bool savePng(const Image& image, const std::filesystem::path& file);

} // namespace assetgen
