/*
 * Writes pictures as PNG files under one images folder: makeDrawnPictures draws each listed path
 * and hands the image to save, which prints the name once the file is written.
 */
#include "art/art.hpp"

#include "art/pictures.hpp"
#include "raster/png_file.hpp"

#include <cstdio>

namespace assetgen {

bool ArtOutput::save(const Canvas& canvas, const std::string& name) const {
    return save(canvas.resolve(), name);
}

bool ArtOutput::save(const Image& image, const std::string& name) const {
    const std::filesystem::path file = imagesDir_ / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!savePng(image, file)) {
        return false;
    }
    std::printf("  images/%s\n", name.c_str());
    return true;
}

bool makeDrawnPictures(const ArtOutput& out) {
    constexpr std::string_view kImages = "images/";
    for (const std::string& path : drawnPicturePaths()) {
        const std::optional<Image> image = drawPicture(path, out.text());
        // The output folder already stands for "images/", so "images/a.png" is saved as "a.png".
        // The first failure ends the loop and leaves earlier files in place.
        if (!image || !out.save(*image, path.substr(kImages.size()))) {
            return false;
        }
    }
    return true;
}

} // namespace assetgen
