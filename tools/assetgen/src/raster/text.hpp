#pragma once

#include "geometry/vec2.hpp"
#include "raster/canvas.hpp"

#include <filesystem>
#include <limits>
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Turns strings into coverage masks with the committed TrueType font. Glyphs are rendered at
// roughly the canvas's fine-grid size, so resampling them barely softens the outlines.
class TextRenderer {
public:
    explicit TextRenderer(std::filesystem::path fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return ok_; }

    // Draws `text` into `mask` with capital letters `capHeight` tall and its ink centred on
    // `centre` (so a J's descender or a Q's tail doesn't push it off-centre). Text wider than
    // `maxWidth` is squeezed horizontally to fit.
    void draw(Mask& mask, const Canvas& canvas, const std::string& text, Vec2 centre,
              float capHeight, float maxWidth = std::numeric_limits<float>::infinity());

private:
    TTF_Font* fontAt(int pointSize);
    float capHeightAt(int pointSize);

    std::filesystem::path fontFile_;
    std::map<int, TTF_Font*> fonts_;
    bool ok_ = false;
};

} // namespace assetgen
