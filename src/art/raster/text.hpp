#pragma once

#include "art/geometry/vec2.hpp"
#include "art/raster/canvas.hpp"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace platform::art {

// The alpha plane of a string rendered by a font, white on nothing.
struct GlyphImage {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
};

// Renders strings with the game's TrueType font, unhinted, at a point size; an empty image when
// it cannot.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual GlyphImage render(const std::string& text, int pointSize) = 0;
};

// Turns strings into coverage masks. Glyphs are rendered at roughly the canvas's fine-grid size,
// so resampling them barely softens the outlines.
class TextRenderer {
public:
    explicit TextRenderer(GlyphSource& glyphs) : glyphs_(glyphs) {}

    // Draws `text` into `mask` with capital letters `capHeight` tall and its ink centred on
    // `centre` (so a J's descender or a Q's tail doesn't push it off-centre). Text wider than
    // `maxWidth` is squeezed horizontally to fit.
    void draw(Mask& mask, const Canvas& canvas, const std::string& text, Vec2 centre,
              float capHeight, float maxWidth = std::numeric_limits<float>::infinity());

private:
    float capHeightAt(int pointSize);

    GlyphSource& glyphs_;
    std::map<int, float> capHeights_;
};

} // namespace platform::art
