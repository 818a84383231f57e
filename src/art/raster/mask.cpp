#include "art/raster/mask.hpp"

#include <algorithm>
#include <cmath>

namespace platform::art {

namespace {

// One running-sum box pass over `count` values spaced `stride` apart; outside counts as empty.
void boxPass(float* line, int count, int stride, int radius, std::vector<float>& scratch) {
    scratch.assign(count, 0.0f);
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0.0f;
    for (int i = 0; i < std::min(radius, count); ++i) {
        sum += line[i * stride];
    }
    for (int i = 0; i < count; ++i) {
        const int add = i + radius;
        const int drop = i - radius - 1;
        if (add < count) {
            sum += line[add * stride];
        }
        if (drop >= 0) {
            sum -= line[drop * stride];
        }
        scratch[i] = sum * norm;
    }
    for (int i = 0; i < count; ++i) {
        line[i * stride] = std::max(0.0f, scratch[i]);
    }
}

} // namespace

Mask& Mask::unite(const Mask& other) {
    for (size_t i = 0; i < data_.size(); ++i) {
        data_[i] = std::max(data_[i], other.data_[i]);
    }
    return *this;
}

Mask& Mask::subtract(const Mask& other) {
    for (size_t i = 0; i < data_.size(); ++i) {
        data_[i] = std::min(data_[i], 1.0f - other.data_[i]);
    }
    return *this;
}

Mask& Mask::intersect(const Mask& other) {
    for (size_t i = 0; i < data_.size(); ++i) {
        data_[i] *= other.data_[i];
    }
    return *this;
}

Mask& Mask::multiply(float factor) {
    for (float& v : data_) {
        v *= factor;
    }
    return *this;
}

Mask& Mask::blur(float sigma) {
    // Three box passes of width w have variance (w^2 - 1) / 4.
    const int radius =
        static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) * 0.5f));
    if (radius < 1) {
        return *this;
    }
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height_; ++y) {
            boxPass(&data_[y * width_], width_, 1, radius, scratch);
        }
        for (int x = 0; x < width_; ++x) {
            boxPass(&data_[x], height_, width_, radius, scratch);
        }
    }
    return *this;
}

Mask Mask::shifted(int dx, int dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const int sy = y - dy;
        if (sy < 0 || sy >= height_) {
            continue;
        }
        for (int x = 0; x < width_; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < width_) {
                out.at(x, y) = at(sx, sy);
            }
        }
    }
    return out;
}

Mask Mask::rotated180() const {
    Mask out(width_, height_);
    std::reverse_copy(data_.begin(), data_.end(), out.data_.begin());
    return out;
}

} // namespace platform::art
