#pragma once

#include <vector>

namespace platform::art {

// Coverage values in 0..1 on the supersampled grid of a canvas.
class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), data_(width * height, 0.0f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return data_[y * width_ + x]; }
    float& at(int x, int y) { return data_[y * width_ + x]; }

    Mask& unite(const Mask& other);
    Mask& subtract(const Mask& other);
    Mask& intersect(const Mask& other);
    Mask& multiply(float factor);
    // Box blur applied three times (close to a Gaussian); `sigma` is in grid pixels.
    Mask& blur(float sigma);
    Mask shifted(int dx, int dy) const;
    Mask rotated180() const;

private:
    int width_;
    int height_;
    std::vector<float> data_;
};

} // namespace platform::art
