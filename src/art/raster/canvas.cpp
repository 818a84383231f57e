/*
 * Blends layers of paint into a grid of floating-point cells finer than the picture, then averages
 * the cells down to 8-bit pixels. A path becomes a mask of coverage, paintRows blends a paint
 * through it, and resolveRows reduces the result. The cells hold colour already multiplied by
 * alpha, which lets layers and averages be plain sums; resolving divides the alpha out again.
 * finishResolve comes after all rows are resolved, since it looks at neighbouring pixels.
 */
#include "art/raster/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

// Rounds to nearest, so 0.5 becomes 128, and clamps what lies outside 0 to 1.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

} // namespace

// Four floats a cell, all zero and so transparent. The cast comes first so that the whole product
// is computed as size_t.
Canvas::Canvas(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale),
      pixels_(static_cast<size_t>(width) * height * scale * scale * 4, 0.0f) {}

Mask Canvas::mask(const Path& path, FillRule rule) const {
    Mask out = emptyMask();
    rasterise(out, path, static_cast<float>(scale_), rule);
    return out;
}

// Offsets are rounded to whole cells: 0.3 of a pixel at scale 2 is 0.6, so one cell.
Mask Canvas::shifted(const Mask& mask, Vec2 offset) const {
    return mask.shifted(static_cast<int>(std::lround(offset.x * scale_)),
                        static_cast<int>(std::lround(offset.y * scale_)));
}

void Canvas::paint(const Mask& mask, const Paint& paint, float opacity) {
    paintRows(mask, paint, opacity, mask.box().y0, mask.box().y1);
}

void Canvas::paintRows(const Mask& mask, const Paint& paint, float opacity, int y0, int y1) {
    // The mask's width is also used as the stride into the canvas's cells, so the mask must have
    // this canvas's fine size.
    const int w = mask.width();
    const float inv = 1.0f / static_cast<float>(scale_);
    const CellBox& box = mask.box();
    // Bands may run past the mask's box, but they must not overlap: a row painted twice is blended
    // twice.
    for (int y = std::max(y0, box.y0); y < std::min(y1, box.y1); ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float coverage = mask.at(x, y) * opacity;
            if (coverage <= 0.0f) {
                continue;
            }
            // Paints are asked for the colour at a cell's centre in picture units: cell 5 at scale
            // 2 is at 5.5 / 2 = 2.75.
            const Color c =
                paint({(static_cast<float>(x) + 0.5f) * inv, (static_cast<float>(y) + 0.5f) * inv});
            const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
            float* px = &pixels_[(static_cast<size_t>(y) * w + x) * 4];
            const float keep = 1.0f - a;
            // Source-over with multiplied colour: half-opaque white on an empty cell leaves 0.5 in
            // all four channels, and a second coat 0.5 + 0.5 * 0.5 = 0.75.
            px[0] = c.r * a + px[0] * keep;
            px[1] = c.g * a + px[1] * keep;
            px[2] = c.b * a + px[2] * keep;
            px[3] = a + px[3] * keep;
        }
    }
}

// Works on a moved copy, so `shape` can still be painted afterwards, on top of its shadow.
void Canvas::shadow(const Mask& shape, Vec2 offset, float sigma, Color color) {
    Mask soft = shifted(shape, offset);
    blur(soft, sigma);
    paint(soft, color);
}

Image Canvas::resolve() const {
    Image image = unresolved();
    resolveRows(image, 0, height_);
    finishResolve(image);
    return image;
}

// Fewer cells a pixel give a larger picture: 240 wide at scale 4 is 960 cells, so 3 cells a pixel
// make it 320 wide.
Image Canvas::unresolved(int cellsPerPixel) const {
    const int w = width_ * scale_ / cellsPerPixel;
    const int h = height_ * scale_ / cellsPerPixel;
    return Image{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
}

void Canvas::finishResolve(Image& image) {
    bleedIntoTransparent(image);
}

void Canvas::resolveRows(Image& image, int y0, int y1) const {
    const int fineWidth = width_ * scale_;
    // Worked out from the image's width, so the image should come from unresolved() on this
    // canvas.
    const int cells = fineWidth / image.width; // fine cells a side of an image's pixel
    const float norm = 1.0f / static_cast<float>(cells * cells);
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
        for (int x = 0; x < image.width; ++x) {
            float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (int sy = 0; sy < cells; ++sy) {
                const float* row =
                    &pixels_[(static_cast<size_t>(y * cells + sy) * fineWidth + x * cells) * 4];
                for (int sx = 0; sx < cells; ++sx) {
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += row[sx * 4 + c];
                    }
                }
            }
            const float alpha = sum[3] * norm;
            std::uint8_t* out = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            // Avoids dividing by zero, and leaves the all-zero pixel that bleedIntoTransparent
            // looks for.
            if (alpha <= 0.0f) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                // Dividing by alpha keeps edges at full colour: two opaque red cells of four
                // average to red 0.5 and alpha 0.5, stored as red 255 and alpha 128.
                out[i] = toByte(sum[i] * norm / alpha);
            }
            out[3] = toByte(alpha);
        }
    }
}

void bleedIntoTransparent(Image& image) {
    // Scaled textures sample their transparent neighbours too; giving those pixels the edge
    // colour instead of black keeps dark fringes off the shapes.
    constexpr int kPasses = 2;
    const int w = image.width;
    const int h = image.height;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Reads the old pixels and writes to a copy, so a pass spreads colour by exactly one pixel
        // whatever the scan order; two passes reach two pixels.
        std::vector<std::uint8_t> next = image.rgba;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t at = (static_cast<size_t>(y) * w + x) * 4;
                if (image.rgba[at + 3] != 0 ||
                    (image.rgba[at] | image.rgba[at + 1] | image.rgba[at + 2]) != 0) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                        const size_t n = (static_cast<size_t>(ny) * w + nx) * 4;
                        // A pixel filled in the first pass has colour but no alpha, and counts
                        // here so that the second pass can spread from it.
                        const bool hasColour =
                            image.rgba[n + 3] != 0 ||
                            (image.rgba[n] | image.rgba[n + 1] | image.rgba[n + 2]) != 0;
                        if (hasColour) {
                            for (int i = 0; i < 3; ++i) {
                                sum[i] += image.rgba[n + i];
                            }
                            ++count;
                        }
                    }
                }
                // Only the colour is set and alpha stays 0, so the pixel remains invisible. With
                // no coloured neighbour it is left for the next pass.
                if (count > 0) {
                    for (int i = 0; i < 3; ++i) {
                        next[at + i] = static_cast<std::uint8_t>(sum[i] / count);
                    }
                }
            }
        }
        image.rgba = std::move(next);
    }
}

} // namespace platform::art
