/*
 * Draws a line of text into a mask, centred on a point and sized by the height of its capitals. It
 * measures a rendered "H" to choose a point size, renders the text at that size, then resamples
 * the glyph image onto the mask's grid to make up the remaining difference. Measured cap heights
 * are kept per point size, so repeated draws don't render the probe again.
 */
#include "art/raster/text.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::art {

namespace {

constexpr int kProbeSize = 200;

// Alpha plane of a rendered string plus the bounds of its ink.
struct Glyphs {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
    // Inclusive bounds; right < left means that there is no ink.
    int inkLeft = 0, inkRight = -1, inkTop = 0, inkBottom = -1;

    // Bilinear lookup in which whole numbers name pixel centres: x = 2.25 takes three quarters of
    // pixel 2 and one quarter of pixel 3. Outside the image alpha is 0, so the edges fade out.
    float sample(float x, float y) const {
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        auto at = [this](int px, int py) {
            if (px < 0 || py < 0 || px >= width || py >= height) {
                return 0.0f;
            }
            return alpha[static_cast<size_t>(py) * width + px];
        };
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }
};

Glyphs inked(GlyphImage image) {
    Glyphs out;
    out.width = image.width;
    out.height = image.height;
    out.alpha = std::move(image.alpha);
    // Left and top start past the far edge, so the first inked pixel sets all four bounds.
    out.inkLeft = out.width;
    out.inkTop = out.height;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            if (out.alpha[static_cast<size_t>(y) * out.width + x] > 0.0f) {
                out.inkLeft = std::min(out.inkLeft, x);
                out.inkRight = std::max(out.inkRight, x);
                out.inkTop = std::min(out.inkTop, y);
                out.inkBottom = std::max(out.inkBottom, y);
            }
        }
    }
    return out;
}

} // namespace

// Counts the rows from the top to the bottom of the ink. An "H" without ink gives 0 or less, which
// draw() takes as a sign to stop.
float TextRenderer::capHeightAt(int pointSize) {
    auto found = capHeights_.find(pointSize);
    if (found == capHeights_.end()) {
        const Glyphs probe = inked(glyphs_.render("H", pointSize));
        found =
            capHeights_.emplace(pointSize, static_cast<float>(probe.inkBottom + 1 - probe.inkTop))
                .first;
    }
    return found->second;
}

void TextRenderer::draw(Mask& mask, const Canvas& canvas, const std::string& text, Vec2 centre,
                        float capHeight, float maxWidth) {
    const float scale = static_cast<float>(canvas.scale());
    const float targetCap = capHeight * scale;
    const float probeCap = capHeightAt(kProbeSize);
    if (probeCap <= 0.0f) {
        return;
    }
    // Assumes that cap height grows in proportion to point size: if the probe at 200 measures 140
    // and the target is 70, it asks for 100. The result is at least 8.
    const int pointSize =
        std::max(8, static_cast<int>(std::lround(kProbeSize * targetCap / probeCap)));
    const Glyphs glyphs = inked(glyphs_.render(text, pointSize));
    if (glyphs.inkRight < glyphs.inkLeft) {
        return;
    }

    // Makes up for rounding in the point size: a target of 70 against a measured 72 scales by
    // 0.972.
    const float sy = targetCap / capHeightAt(pointSize);
    const float inkWidth = static_cast<float>(glyphs.inkRight + 1 - glyphs.inkLeft);
    // Text that is too wide is squeezed horizontally only and keeps its height. Ink 300 wide with
    // a maxWidth of 50 at scale 4 gets 200 / 300 = 0.667.
    const float sx = std::min(sy, maxWidth * scale / inkWidth);
    // Source point that lands on the target centre.
    const float srcCentreX = static_cast<float>(glyphs.inkLeft) + inkWidth * 0.5f;
    // Centres on the ink of this very text, so a descender shifts the capitals upwards.
    const float srcCentreY = static_cast<float>(glyphs.inkTop + glyphs.inkBottom + 1) * 0.5f;
    const float dstCentreX = centre.x * scale;
    const float dstCentreY = centre.y * scale;

    // The margin of 2 cells on each side makes room for truncation and for the soft edge of the
    // sampling. These bounds are inclusive, hence the + 1 when they are passed to cover().
    const int x0 =
        std::max(0, static_cast<int>(dstCentreX + (glyphs.inkLeft - srcCentreX) * sx) - 2);
    const int x1 =
        std::min(mask.width() - 1,
                 static_cast<int>(dstCentreX + (glyphs.inkRight + 1 - srcCentreX) * sx) + 2);
    const int y0 =
        std::max(0, static_cast<int>(dstCentreY + (glyphs.inkTop - srcCentreY) * sy) - 2);
    const int y1 =
        std::min(mask.height() - 1,
                 static_cast<int>(dstCentreY + (glyphs.inkBottom + 1 - srcCentreY) * sy) + 2);
    mask.cover({x0, y0, x1 + 1, y1 + 1});
    for (int y = y0; y <= y1; ++y) {
        // Maps backwards from the mask to the glyph image: + 0.5 goes to the cell's centre, - 0.5
        // returns to the pixel index sample() expects. With sy = 1, dstCentreY = 50 and srcCentreY
        // = 20, row 50 reads row 20.
        const float srcY = (static_cast<float>(y) + 0.5f - dstCentreY) / sy + srcCentreY - 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float srcX = (static_cast<float>(x) + 0.5f - dstCentreX) / sx + srcCentreX - 0.5f;
            float& cell = mask.at(x, y);
            // Keeps the larger coverage, so text can be added to a mask that already holds shapes.
            cell = std::max(cell, std::min(1.0f, glyphs.sample(srcX, srcY)));
        }
    }
}

} // namespace platform::art
