#pragma once

#include "art/raster/canvas.hpp"
#include "art/raster/text.hpp"

#include <filesystem>
#include <string>

namespace assetgen {

// The drawing library the game shares.
using namespace platform::art;

// Where pictures go and what they may use while being drawn.
class ArtOutput {
public:
    ArtOutput(std::filesystem::path imagesDir, TextRenderer& text)
        : imagesDir_(std::move(imagesDir)), text_(text) {}

    TextRenderer& text() const { return text_; }
    // Saves as `name` under the images folder and reports the file.
    bool save(const Canvas& canvas, const std::string& name) const;
    bool save(const Image& image, const std::string& name) const;

private:
    std::filesystem::path imagesDir_;
    TextRenderer& text_;
};

// The pictures the game also draws at load (art/pictures.hpp), as the references its tests
// compare with.
bool makeDrawnPictures(const ArtOutput& out);
bool makeCardBack(const ArtOutput& out);
bool makeCardShadow(const ArtOutput& out);
bool makeVeil(const ArtOutput& out);
bool makeResultIcons(const ArtOutput& out);
bool makeSoundIcons(const ArtOutput& out);
bool makeCornerButtons(const ArtOutput& out);
bool makeButton(const ArtOutput& out);
bool makeMenuStacks(const ArtOutput& out);
bool makePanel(const ArtOutput& out);
bool makePlaceOutline(const ArtOutput& out);

// The desktop icon: zarvo_N.png for each icon-theme size N and the scalable zarvo.svg.
bool makeAppIcons(const std::filesystem::path& iconDir);

} // namespace assetgen
