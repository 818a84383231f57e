#pragma once

#include "art/geometry/path.hpp"
#include "art/raster/mask.hpp"
#include "art/raster/paint.hpp"
#include "art/raster/rasterise.hpp"

#include <cstdint>
#include <vector>

namespace platform::art {

// 8-bit straight-alpha RGBA pixels at output size.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture being drawn. Drawing happens on a grid `scale` times finer than the output, in
// premultiplied float RGBA, and is box-filtered down at the end for clean anti-aliasing.
// All coordinates given to a canvas are in output pixels.
class Canvas {
public:
    Canvas(int width, int height, int scale);

    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }

    Mask emptyMask() const { return Mask(width_ * scale_, height_ * scale_); }
    Mask mask(const Path& path, FillRule rule = FillRule::NonZero) const;
    // Blurs with a Gaussian-like kernel whose sigma is given in output pixels.
    void blur(Mask& mask, float sigma) const { mask.blur(sigma * static_cast<float>(scale_)); }
    Mask shifted(const Mask& mask, Vec2 offset) const;

    // Composites `paint` through `mask` over what is already drawn.
    void paint(const Mask& mask, const Paint& paint, float opacity = 1.0f);
    // The same over the fine rows [y0, y1) only.
    void paintRows(const Mask& mask, const Paint& paint, float opacity, int y0, int y1);
    void paint(const Mask& mask, Color color) { paint(mask, solid(color)); }
    void fill(const Path& path, const Paint& paint) { this->paint(mask(path), paint); }
    void fill(const Path& path, Color color) { paint(mask(path), solid(color)); }
    // Soft shadow of `shape`, moved by `offset` and blurred by `sigma`.
    void shadow(const Mask& shape, Vec2 offset, float sigma, Color color);

    // Box-filters the fine grid down to output pixels.
    Image resolve() const;
    // The same in parts: an image of the output size, its rows [y0, y1) filtered down, and at
    // last the transparent pixels given their neighbours' colour. Filtered down by fewer fine
    // cells a pixel (`cellsPerPixel`, which divides the scale), the image is larger than the
    // output by as much: the same drawing for a screen that shows it larger.
    Image unresolved() const { return unresolved(scale_); }
    Image unresolved(int cellsPerPixel) const;
    void resolveRows(Image& image, int y0, int y1) const;
    static void finishResolve(Image& image);

private:
    int width_;
    int height_;
    int scale_;
    std::vector<float> pixels_; // premultiplied RGBA on the fine grid
};

// Gives fully transparent pixels next to a shape the shape's colour (alpha stays 0).
void bleedIntoTransparent(Image& image);

} // namespace platform::art
