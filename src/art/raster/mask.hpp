#pragma once

#include <vector>

namespace platform::art {

// A rectangle of grid cells, [x0, x1) × [y0, y1); empty when it holds none.
struct CellBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    CellBox united(const CellBox& o) const;
    CellBox intersected(const CellBox& o) const;
    CellBox grown(int by, int width, int height) const;
};

// Coverage values in 0..1 on the supersampled grid of a canvas. It keeps a box outside which
// every value is 0, so that work on a small shape touches only the cells round it.
class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), data_(width * height, 0.0f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return data_[y * width_ + x]; }
    // For writing: the caller marks the cells it writes with cover().
    float& at(int x, int y) { return data_[y * width_ + x]; }
    // The box outside which every value is 0.
    const CellBox& box() const { return box_; }
    // Widens the box to take in `cells`.
    void cover(const CellBox& cells);

    Mask& unite(const Mask& other);
    Mask& subtract(const Mask& other);
    Mask& intersect(const Mask& other);
    Mask& multiply(float factor);
    // Box blur applied three times (close to a Gaussian); `sigma` is in grid pixels.
    Mask& blur(float sigma);
    // The same blur in six passes, one at a time: blurPasses(sigma) of them, each by
    // blurPass(sigma, 0), blurPass(sigma, 1), ...
    static int blurPasses(float sigma);
    void blurPass(float sigma, int pass);
    Mask shifted(int dx, int dy) const;
    Mask rotated180() const;

private:
    int width_;
    int height_;
    std::vector<float> data_;
    CellBox box_;
};

} // namespace platform::art
