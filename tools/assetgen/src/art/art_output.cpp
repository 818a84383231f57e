/*
 * Resolves a finished canvas and writes it as a PNG under the images folder, making subfolders
 * such as `cards/` first; savePng alone decides the result.
 */
#include "art/art.hpp"

#include "raster/png_file.hpp"

#include <cstdio>

namespace assetgen {

bool ArtOutput::save(const Canvas& canvas, const std::string& name) const {
    const std::filesystem::path file = imagesDir_ / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!savePng(canvas.resolve(), file)) {
        return false;
    }
    std::printf("  images/%s\n", name.c_str());
    return true;
}

} // namespace assetgen
