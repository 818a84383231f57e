#pragma once

#include "art/card_face.hpp"
#include "art/raster/canvas.hpp"
#include "art/raster/steps.hpp"
#include "art/raster/text.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::art {

// The pictures the game draws itself instead of loading them, named by their path in the asset
// folder: the card faces (two- and four-colour), the felt, the menu's backdrops and the
// countdown. The generator writes the same drawings there as the references they are tested
// against.
std::vector<std::string> drawnPicturePaths();

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The size `path` is drawn at; nothing for a path that is not drawn here. A card face is drawn
// `faceWidth` wide (one of kCardFaceWidths), the other pictures at their own size.
std::optional<PictureSize> drawnPictureSize(std::string_view path,
                                            int faceWidth = kCardFaceWidths[0]);

// The picture at `path`; nothing for a path that is not drawn here.
std::optional<Image> drawPicture(std::string_view path, TextRenderer& text,
                                 int faceWidth = kCardFaceWidths[0]);
// The same picture in short steps, for drawing between the frames of a page without threads;
// `text` must outlive the drawing.
std::optional<Drawing> startPicture(std::string_view path, TextRenderer& text,
                                    int faceWidth = kCardFaceWidths[0]);

} // namespace platform::art
